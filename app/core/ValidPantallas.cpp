// Validation of the selection window's choice.
#include "app/core/ValidPantallas.h"

#include <exception>
#include <string>

#include "app/core/F_SEL_FAC.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "platform/msgbox.h"
#include "platform/text.h"

bool booValidar_F_SEL_FAC(F_SEL_FAC& p_Ventana, Collection& p_Datos) {
    const char* kTitulo = "booValidar_F_SEL_FAC";
    trampa::Pasos atrapar(kTitulo);

    std::string marcaEmitidas, marcaRecibidas, marcaRectificadas, serieDesde, serieHasta;
    int32_t ejercicio = 0, periodoDesde = 0, periodoHasta = 0;
    CollectionPtr sel;
    atrapar([&] { sel = p_Datos.Item("SELECCION_FACTURAS").toCollection(); });
    auto leer = [&](const char* propiedad, auto& valor) {
        atrapar([&] {
            if (!sel) throw VbError(vberr::InvalidCall, strMensajeFallo(52, "SELECCION_FACTURAS"));
            objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", propiedad, valor, *sel);
        });
    };
    leer("MARCA_EMITIDAS", marcaEmitidas);
    leer("MARCA_RECIBIDAS", marcaRecibidas);
    leer("MARCA_RECTIFICADAS", marcaRectificadas);
    leer("EJERCICIO", ejercicio);
    leer("PERIODO_DESDE", periodoDesde);
    leer("PERIODO_HASTA", periodoHasta);
    leer("SERIE_DESDE", serieDesde);
    leer("SERIE_HASTA", serieHasta);

    // Every check runs, so one call can show all four messages.
    auto comprobar = [&](bool falla, long mensaje) {
        atrapar([&] {
            if (!falla) return;
            atrapar.fallar();
            ui::MsgBox(strObtenerMensaje("ERR", mensaje, p_Ventana.strIdioma()),
                       ui::OKOnly | ui::Information, p_Ventana.windowTitle().toStdString());
        });
    };
    comprobar(marcaEmitidas == "N" && marcaRecibidas == "N" && marcaRectificadas == "N", 10);
    comprobar(ejercicio != 2003 && ejercicio != 2004, 11);
    comprobar(periodoHasta < periodoDesde, 12);
    // Series compare as texts, code by code (std::string compares bytes unsigned, and the
    // byte order of UTF-8 is the order of the character codes). A blank "Hasta" is no upper
    // limit, so it is never before "Desde".
    comprobar(!text::trim(serieHasta).empty() && serieHasta.compare(serieDesde) < 0, 13);
    return atrapar.bien();
}
