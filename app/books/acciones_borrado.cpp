// Deleting the selected invoice of a book with every later one of its series.
#include "app/books/acciones_borrado.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/editors/acciones_libro.h"
#include "platform/db.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

using lecturas::instancia;

// A property read through the object manager. The manager leaves the variable as it was
// when it cannot read it, so a property missing from the instance, or of another type,
// raises here instead.
template <class T> T leida(const char* tipo, const char* propiedad, Collection& inst) {
    if (!inst.Exists(propiedad) || !inst.Item(propiedad).holds<T>()) {
        throw VbError(vberr::InvalidCall,
                      strMensajeFallo(51, std::string(tipo) + "." + propiedad));
    }
    T valor{};
    objGestorObjetos->RecuperarValor(tipo, propiedad, valor, inst);
    return valor;
}

// The one series of received invoices: the Spanish text of the first item of "SERIES".
std::string serieDeRecibidas() {
    if (!colListas) vbRaise(vberr::ObjectNotSet);
    return colListas->Item("SERIES").toCollection()->collectionAt(1)->Item("DES_CAS").toString();
}

}  // namespace

const DefinicionBorrado& borradoEmitidas() {
    static const DefinicionBorrado d{
        .tabla = "EMITIDAS",
        .tipoFila = "CABECERA_EMITIDAS",
        .pregunta = 6,
        .tituloPregunta = "Borrado de Facturas",
        .tituloError = "BorrarFactura",
        .serieDeRecibidas = false,
    };
    return d;
}

const DefinicionBorrado& borradoRecibidas() {
    static const DefinicionBorrado d{
        .tabla = "RECIBIDAS",
        .tipoFila = "CABECERA_RECIBIDAS",
        .pregunta = 9,
        .tituloPregunta = nullptr,
        .tituloError = "BorrarFacturas",
        .serieDeRecibidas = true,
    };
    return d;
}

void BorrarFacturas(VistaLibro& libro, const DefinicionBorrado& d) {
    CollectionPtr fila =
        trampa::valor(d.tituloError, CollectionPtr(), [&] { return filaSeleccionada(libro); });
    if (!fila) return;
    trampa::Pasos paso(d.tituloError);
    const std::string idioma = libro.idiomaLibro();
    const std::string titulo = libro.ventanaLibro().windowTitle().toStdString();
    std::string nif, serie;
    int32_t ejercicio = 0, numero = 0;
    paso([&] {
        nif =
            leida<std::string>("DECLARANTE", "NIF", *instancia(libro.datosLibro(), "DECLARANTE"));
    });
    paso([&] {
        ejercicio = leida<int32_t>("SELECCION_FACTURAS", "EJERCICIO",
                                   *instancia(libro.datosLibro(), "SELECCION_FACTURAS"));
    });
    paso([&] {
        serie = d.serieDeRecibidas ? serieDeRecibidas()
                                   : leida<std::string>(d.tipoFila, "SERIE", *fila);
    });
    paso([&] { numero = leida<int32_t>(d.tipoFila, "N_INICIO", *fila); });
    // A value not read would widen the deletion: nothing is asked or deleted.
    if (paso.fallo()) return;

    bool borrar = false;
    paso([&] {
        borrar = ui::MsgBox(strObtenerMensaje("PAN", d.pregunta, idioma), ui::YesNo | ui::Question,
                            d.tituloPregunta ? d.tituloPregunta : titulo)
                 == ui::Yes;
    });
    if (!borrar) return;

    bool ejecutada = false;
    long borradas = 0;
    std::string motivo;
    paso([&] {
        // An unset series is stored as NULL: IS matches it, as = matches every other series.
        const Variant valorSerie = text::trim(serie).empty() ? Variant::null() : Variant(serie);
        if (!objBDEscritura || !objBDEscritura->Dtb) vbRaise(vberr::ObjectRequired);
        db::Database& bd = *objBDEscritura->Dtb;
        // A refusal half way (a trigger, a lock, a full disk) must not leave a gap in the
        // series: the rows go all together or none does.
        try {
            db::Transaction t(bd);
            bd.execute(
                std::string("DELETE FROM ") + d.tabla
                    + " WHERE NIF_DEC = ? AND EJERCICIO = ? AND SERIE IS ? AND N_INICIO >= ?",
                db::positional({Variant(nif), Variant(ejercicio), valorSerie, Variant(numero)}));
            borradas = bd.changes();
            t.commit();
            ejecutada = true;
        } catch (const db::DbError& e) {
            motivo = e.description();
        }
    });
    if (paso.fallo()) return;
    if (!ejecutada) {
        paso([&] {
            std::string texto = strObtenerMensaje("ERR", 56, idioma);
            if (!motivo.empty()) texto += "\n\n" + motivo;
            ui::MsgBox(texto, ui::OKOnly | ui::Exclamation, titulo);
        });
        return;
    }
    if (borradas == 0) {
        paso([&] { ui::MsgBox(strObtenerMensaje("ERR", 42, idioma), ui::Information, titulo); });
        return;
    }
    paso([&] { libro.ocultarLibro(); });
    paso([&] { libro.CargarGridDeclaracion(false); });
    paso([&] { libro.mostrarLibro(); });
    QCoreApplication::processEvents();
}
