// The reason dialog of an annulment in the issued book, and that book's annulment table.
#include "app/books/F_MOTIV_ANUL_E.h"

#include "app/books/acciones_anulacion.h"
#include "app/core/clsFacturaBase.h"

const DefinicionAnulacion& anulacionEmitidas() {
    static const DefinicionAnulacion d{
        .claveFactura = "EMITIDAS",
        .tipoFila = "CABECERA_EMITIDAS",
        .tituloCarga = "booObtenerDatosEmitida",
        // An issued invoice marked rectified takes its rectifications along.
        .conRectificadas = true,
        .clase = [] { return std::make_unique<clsFacturasEmitidas>(); },
        .nombreDialogo = "F_MOTIV_ANUL_E",
        .tituloDialogo = "Anulación de Factura Emitida_",
        .dialogo = [] { return std::make_unique<F_MOTIV_ANUL_E>(); },
    };
    return d;
}

F_MOTIV_ANUL_E::F_MOTIV_ANUL_E(QWidget* padre) : MotivoAnulacion(anulacionEmitidas(), padre) {}
