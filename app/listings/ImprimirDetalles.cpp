// The books' print command, under the hourglass pointer: one for the three books.
#include "app/listings/ImprimirDetalles.h"

#include <exception>

#include "app/core/FuncGenerales.h"
#include "app/core/trampa.h"
#include "app/listings/clsLstDetallesEmitidas.h"
#include "app/listings/clsLstDetallesRecibidas.h"
#include "app/listings/clsLstDetallesRectificadas.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/qt/ui_helpers.h"

namespace {

constexpr const char* kTitulo = "ImprimirListado";

enum class Resultado { Impreso, SinDatos, FalloImpresora };

bool imprimirDetalle(clsConstructorDetalles&& detalles, const CollectionPtr& p_Datos,
                     const std::string& p_strIdioma) {
    Resultado resultado = Resultado::Impreso;
    try {
        ui::WaitCursor reloj;
        Collection listado;
        detalles.Datos = p_Datos;
        detalles.strIdioma = p_strIdioma;
        if (!detalles.booObtenerListadoDetalles(listado)) {
            resultado = Resultado::SinDatos;
        } else {
            prn::PrinterService& impresora = prn::printer();
            impresora.setLandscape(true);
            // Its own failures have been shown; the printer's are told below.
            detalles.booImprimirListadoDetalles(listado);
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
        ui::MsgBox(strObtenerMensaje("LST", 52, p_strIdioma), ui::Exclamation, kTitulo);
        return false;
    case Resultado::Impreso:
        break;
    }
    ui::MsgBox(strObtenerMensaje("LST", 50, p_strIdioma) + " " +
                   prn::printer().lastDestination(),
               ui::Information, kTitulo);
    return true;
}

}  // namespace

bool booImprimirDetalleEmitidas(const CollectionPtr& p_Datos, const std::string& p_strIdioma) {
    return imprimirDetalle(clsLstDetallesEmitidas(), p_Datos, p_strIdioma);
}

bool booImprimirDetalleRecibidas(const CollectionPtr& p_Datos, const std::string& p_strIdioma) {
    return imprimirDetalle(clsLstDetallesRecibidas(), p_Datos, p_strIdioma);
}

bool booImprimirDetalleRectificadas(const CollectionPtr& p_Datos,
                                    const std::string& p_strIdioma) {
    return imprimirDetalle(clsLstDetallesRectificadas(), p_Datos, p_strIdioma);
}
