// The line-printing routine. Every step stands on its own: a step that the device refuses is
// skipped and the next one runs, so one bad setting never stops a line.
#include "app/listings/BFG_IMP.h"

#include <exception>

#include "app/core/trampa.h"
#include "platform/printer.h"
#include "platform/text.h"

// Whatever a step throws is dropped.
using trampa::callado;

bool ImprimirCadena(bool p_booNegrita, std::string p_strTexto, double p_dblTamano) {
    prn::PrinterService& impresora = prn::printer();

    // Positions of the printer service are twips already, and its transparent text is also
    // the device's transparent background, so these two steps are one setting.
    callado([&] { impresora.setFontTransparent(true); });
    callado([&] { impresora.setFontName("Courier new"); });
    callado([&] { impresora.setFontSize(p_dblTamano); });
    callado([&] { impresora.setFontBold(p_booNegrita); });

    // The device may have substituted another font: then the plain "Courier".
    bool courierNew = false;
    callado([&] {
        courierNew =
            text::instr(text::trim(text::ucase(impresora.fontName())), "COURIER NEW") == 1;
    });
    if (!courierNew) {
        callado([&] { impresora.setFontSize(p_dblTamano); });
        callado([&] { impresora.setFontName("Courier"); });
        callado([&] { impresora.setFontBold(p_booNegrita); });
    }

    bool impresa = false;
    callado([&] { impresa = impresora.printLine(p_strTexto); });
    return impresa;
}
