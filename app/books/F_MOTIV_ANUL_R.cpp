// The reason dialog of an annulment in the received book, and that book's annulment table.
#include "app/books/F_MOTIV_ANUL_R.h"

#include "app/books/acciones_anulacion.h"
#include "app/core/clsFacturaBase.h"

const DefinicionAnulacion& anulacionRecibidas() {
    static const DefinicionAnulacion d{
        .claveFactura = "RECIBIDAS",
        .tipoFila = "CABECERA_RECIBIDAS",
        .tituloCarga = "booObtenerDatosRecibida",
        // A received invoice has no rectifications.
        .conRectificadas = false,
        .clase = [] { return std::make_unique<clsFacturasRecibidas>(); },
        .nombreDialogo = "F_MOTIV_ANUL_R",
        .tituloDialogo = "Anulación de Factura Recibida_",
        .dialogo = [] { return std::make_unique<F_MOTIV_ANUL_R>(); },
    };
    return d;
}

F_MOTIV_ANUL_R::F_MOTIV_ANUL_R(QWidget* padre) : MotivoAnulacion(anulacionRecibidas(), padre) {}
