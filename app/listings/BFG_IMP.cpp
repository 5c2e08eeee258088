// The line-printing routine. Every step stands on its own: a step that the device refuses is
// skipped and the next one runs, so one bad setting never stops a line.
#include "app/listings/BFG_IMP.h"

#include <exception>

#include "platform/printer.h"
#include "platform/text.h"

namespace {

// Runs one step; whatever it throws is dropped.
template <class F>
void paso(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

bool ImprimirCadena(bool p_booNegrita, std::string p_strTexto, const long& p_lngTamano) {
    prn::PrinterService& impresora = prn::printer();
    const float tamano = static_cast<float>(p_lngTamano);

    // Positions of the printer service are twips already, and its transparent text is also
    // the device's transparent background, so these two steps are one setting.
    paso([&] { impresora.setFontTransparent(true); });
    paso([&] { impresora.setFontName("Courier new"); });
    paso([&] { impresora.setFontSize(tamano); });
    paso([&] { impresora.setFontBold(p_booNegrita); });

    // The device may have substituted another font: then the plain "Courier".
    bool courierNew = false;
    paso([&] { courierNew = text::instr(text::trim(text::ucase(impresora.fontName())),
                                        "COURIER NEW") == 1; });
    if (!courierNew) {
        paso([&] { impresora.setFontSize(tamano); });
        paso([&] { impresora.setFontName("Courier"); });
        paso([&] { impresora.setFontBold(p_booNegrita); });
    }

    bool impresa = false;
    paso([&] { impresa = impresora.printLine(p_strTexto); });
    return impresa;
}
