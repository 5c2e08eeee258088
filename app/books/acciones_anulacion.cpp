// Annulling and reactivating the selected invoice of a book.
#include "app/books/acciones_anulacion.h"

#include <QWidget>

#include "app/books/motivo_anulacion.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/editors/acciones_libro.h"
#include "platform/db.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

using lecturas::instancia;
using lecturas::largo;
using lecturas::texto;

// Switches the selected invoice of a book between active and annulled. AnularFactura drops the old
// copy from Datos, has the invoice read afresh, and lets MARCA_ANUL decide: an active one goes to
// the reason dialog, an annulled one has its marks cleared and is saved by booGuardarAnulacion.
// Datos carries the invoice between these functions under claveFactura. Work runs in trapped steps
// that return even after an error, so the code tests the outcome wherever going on would do harm.
std::string tituloLibro(VistaLibro& libro) {
    return libro.ventanaLibro().windowTitle().toStdString();
}

// Spaces count as no mark, so " " gives false and "X" gives true; reactivating relies on this when
// it stores an empty text.
bool marcada(const std::string& marca) { return !text::trim(marca).empty(); }

bool siPregunta(long numero, VistaLibro& libro) {
    return ui::MsgBox(strObtenerMensaje("PAN", numero, libro.idiomaLibro()),
                      ui::YesNo | ui::Question, tituloLibro(libro))
           == ui::Yes;
}

// The invoice of the selected row, read from the write database into Datos. False, without a
// message, when no row is selected.
bool booObtenerDatosFactura(VistaLibro& libro, const DefinicionAnulacion& d) {
    trampa::Pasos paso(d.tituloCarga);
    CollectionPtr fila;
    paso([&] { fila = filaSeleccionada(libro); });
    // Also the way out when reading the selection failed, since fila is then still null.
    if (!fila) return false;
    int32_t codigo = 0;
    bool leida = false;
    auto factura = Collection::create();
    paso([&] { codigo = largo(d.tipoFila, "CODIGO", *fila); });
    paso([&] { leida = d.clase()->booBAS_MEM(*factura, codigo); });
    if (leida) {
        paso([&] { lecturas::datos(libro.datosLibro()).Add(Variant(factura), d.claveFactura); });
    }
    // Both tests count: if the record was read but adding it to Datos failed, leida is true and
    // the result is still false.
    return leida && paso.bien();
}

// The reason dialog; the grid reloads, keeping the invoice selected, when it saved.
void MostrarFormAnulacion(VistaLibro& libro, const DefinicionAnulacion& d) {
    trampa::Pasos paso("MostrarFormAnulacion");
    std::unique_ptr<MotivoAnulacion> dialogo;
    paso([&] { dialogo = d.dialogo(); });
    if (!dialogo) return;
    paso([&] {
        dialogo->Datos = libro.datosLibro();
        dialogo->strIdioma = libro.idiomaLibro();
    });
    paso([&] { libro.ocultarLibro(); });
    paso([&] { ui::showModal(dialogo.get()); });
    paso([&] {
        // Without acceptance the book's Datos and grid stay as they were.
        if (!dialogo->booAceptar) return;
        libro.datosLibro() = dialogo->Datos;
        libro.CargarGridDeclaracion(true);
    });
    // A step of its own, so the book comes back even when the dialog or the reload failed.
    paso([&] { libro.mostrarLibro(); });
    paso([&] { dialogo.reset(); });
}

}  // namespace

bool booGuardarAnulacion(const DefinicionAnulacion& d, Collection& p_Datos, bool p_booAnular,
                         const std::string& p_strIdioma, const std::string& p_strTrampa,
                         const std::string& p_strVentana) {
    // Declared outside the trapped step because the recovery after a failure needs them.
    CollectionPtr factura;
    int32_t codigo = 0;
    bool guardada = false;
    trampa::paso(p_strTrampa, [&] {
        factura = instancia(p_Datos, d.claveFactura);
        codigo = largo(d.claveFactura, "CODIGO", *factura);
        const bool conRectificadas =
            d.conRectificadas && marcada(texto(d.claveFactura, "MARCA_RECT", *factura));
        if (!objBDEscritura || !objBDEscritura->Dtb) vbRaise(vberr::ObjectNotSet);
        // Leaving before commit(), by a return or an exception, stores neither the invoice nor its
        // rectifications.
        db::Transaction transaccion(*objBDEscritura->Dtb);
        if (!d.clase()->booMEM_BAS(p_Datos, false, p_strIdioma)) return;
        if (conRectificadas && !booAnularRectificadas(codigo, p_booAnular)) return;
        transaccion.commit();
        // Set after the commit, so a commit that fails counts as not saved.
        guardada = true;
    });
    if (guardada) return true;
    // Memory as stored again: the marks not saved are not kept either.
    if (factura && codigo > 0) trampa::callado([&] { d.clase()->booBAS_MEM(*factura, codigo); });
    ui::MsgBox(strObtenerMensaje("ERR", p_booAnular ? 40 : 41, p_strIdioma), ui::Information,
               p_strVentana);
    return false;
}

void AnularFactura(VistaLibro& libro, const DefinicionAnulacion& d) {
    trampa::Pasos paso("AnularFactura");
    paso([&] { EliminarDeColeccion(d.claveFactura, lecturas::datos(libro.datosLibro())); });
    if (!booObtenerDatosFactura(libro, d)) return;
    CollectionPtr factura;
    std::string marca;
    paso([&] {
        factura = instancia(libro.datosLibro(), d.claveFactura);
        marca = texto(d.claveFactura, "MARCA_ANUL", *factura);
    });
    // An unread mark would be empty and pass for an active invoice, and the user would be asked to
    // annul it.
    if (paso.fallo()) return;

    if (!marcada(marca)) {
        bool anular = false;
        paso([&] { anular = siPregunta(8, libro); });
        if (anular) MostrarFormAnulacion(libro, d);
        return;
    }
    bool reactivar = false;
    paso([&] { reactivar = siPregunta(7, libro); });
    if (!reactivar) return;
    paso([&] {
        objGestorObjetos->AsignarValor(d.claveFactura, "MARCA_ANUL", Variant(""), *factura);
        objGestorObjetos->AsignarValor(d.claveFactura, "MOTIVO_ANUL", Variant(""), *factura);
    });
    // With only one of the two fields cleared, nothing may be saved.
    if (paso.fallo()) return;
    // False here means reactivating: it is passed on to the rectifications and picks message ERR
    // 41.
    if (!booGuardarAnulacion(d, lecturas::datos(libro.datosLibro()), false, libro.idiomaLibro(),
                             "AnularFactura", tituloLibro(libro))) {
        return;
    }
    // Separate steps, so a failed reload does not leave the book hidden.
    paso([&] { libro.ocultarLibro(); });
    paso([&] { libro.CargarGridDeclaracion(true); });
    paso([&] { libro.mostrarLibro(); });
}
