// The books' print command, under the hourglass pointer: one for the three books.
#include "app/listings/ImprimirDetalles.h"

#include <exception>

#include "app/core/FuncGenerales.h"
#include "app/core/trampa.h"
#include "app/core/VELNO_MAIN.h"
#include "components/gestor_pantallas.h"
#include "app/listings/clsLstDetallesEmitidas.h"
#include "app/listings/clsLstDetallesRecibidas.h"
#include "app/listings/clsLstDetallesRectificadas.h"
#include "app/listings/fallo_impresora.h"
#include "app/listings/listado_en_disco.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/qt/ui_helpers.h"

namespace {

// Takes one book's detail listing from building to the final message box. The three entry points
// differ only in the builder and screen name they pass to a shared routine, which fills the
// builder, lets it spool its lines to a ListadoEnDisco, prints them and ends the document. The
// outcome is held in a Resultado and told after the try block, once the wait cursor and the spool
// are gone. An exception is shown instead and ends the call with false.
constexpr const char* kTitulo = "ImprimirListado";

enum class Resultado { Impreso, SinDatos, FalloImpresora };

// The book's caption in the language, for the box that says where the listing went.
std::string tituloLibro(const char* p_strPantalla, const std::string& idioma) {
    // A failed lookup leaves this pointer empty, so the box still gets a title, kTitulo.
    PantallaPtr p;
    trampa::callado([&] {
        if (objGestorPantallas) p = objGestorPantallas->Pantalla(p_strPantalla);
    });
    if (!p) return kTitulo;
    const std::string& t = controles::esBasque(idioma) ? p->strTituloEus : p->strTituloCas;
    return t.empty() ? kTitulo : t;
}

bool imprimirDetalle(clsConstructorDetalles&& detalles, const char* p_strPantalla,
                     const CollectionPtr& p_Datos, const std::string& p_strIdioma) {
    Resultado resultado = Resultado::Impreso;
    try {
        ui::WaitCursor reloj;
        // Spooled: the memory of the listing stays the same however large the year is.
        ListadoEnDisco listado;
        // Data and language go in before the build, which works from them.
        detalles.Datos = p_Datos;
        detalles.strIdioma = p_strIdioma;
        if (!detalles.booObtenerListadoDetalles(listado)) {
            resultado = Resultado::SinDatos;
        } else {
            prn::PrinterService& impresora = prn::printer();
            // Reached only after a successful build, so a listing without lines to print leaves
            // the orientation alone.
            impresora.setLandscape(true);
            // Its own failures have been shown; the printer's are told below.
            detalles.booImprimirListadoDetalles(listado);
            // Kept out of the condition below: there, a line that had already failed would
            // short-circuit the test and the document would never be ended.
            const bool fin = impresora.endDoc();
            if (detalles.booFalloImpresora() || !fin) resultado = Resultado::FalloImpresora;
        }
    } catch (const std::exception& e) {
        trampa::mostrar(e, kTitulo);
        return false;
    }

    switch (resultado) {
    case Resultado::SinDatos:
        ui::MsgBox(strObtenerMensaje("LST", 51, p_strIdioma), ui::Exclamation, kTitulo);
        return false;
    case Resultado::FalloImpresora:
        ui::MsgBox(strTextoFalloImpresora(p_strIdioma), ui::Exclamation, kTitulo);
        return false;
    case Resultado::Impreso: break;
    }
    // The destination is read after endDoc, when the job is complete.
    ui::MsgBox(strObtenerMensaje("LST", 50, p_strIdioma) + " " + prn::printer().lastDestination(),
               ui::Information, tituloLibro(p_strPantalla, p_strIdioma));
    return true;
}

}  // namespace

// The screen name serves only to find the caption of the success box; the failure boxes use
// kTitulo.
bool booImprimirDetalleEmitidas(const CollectionPtr& p_Datos, const std::string& p_strIdioma) {
    return imprimirDetalle(clsLstDetallesEmitidas(), "F_PR_FAC_EMI", p_Datos, p_strIdioma);
}

bool booImprimirDetalleRecibidas(const CollectionPtr& p_Datos, const std::string& p_strIdioma) {
    return imprimirDetalle(clsLstDetallesRecibidas(), "F_PR_FAC_REC", p_Datos, p_strIdioma);
}

bool booImprimirDetalleRectificadas(const CollectionPtr& p_Datos, const std::string& p_strIdioma) {
    return imprimirDetalle(clsLstDetallesRectificadas(), "F_PR_FAC_RTF", p_Datos, p_strIdioma);
}
