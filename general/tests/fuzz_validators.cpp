// Fuzz target: any text given to the tax-identifier and date validators gives an answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "general/val_fecha.h"
#include "general/val_nif.h"
#include "platform/msgbox.h"

namespace {

// Boxes of a trapped failure are answered at once.
struct SilentBoxes : ui::MessageBoxService {
    // Turns raw bytes into settings and text for two validators, then calls their setters and
    // readers in turn; the answers are discarded, since only a crash or an escaping error matters.
    // Message boxes get their default answer so that no run waits for a person.
    ui::Answer show(const std::string&, int style, const std::string&) override {
        return ui::defaultAnswer(style);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SilentBoxes boxes;
    static bool installed = (ui::setMessageBoxService(&boxes), true);
    (void)installed;
    // The first byte chooses the settings, so at least one is needed; the rest may be empty.
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    clsValNIF nif;
    // Each bit is one switch: a first byte of 5 turns on automatic format and sends the text
    // through strValorNIF.
    nif.booAutoFormato(mode & 1);
    if (mode & 2) nif.booDesconocido(true);
    if (mode & 4)
        nif.strValorNIF(text);
    else if (mode & 8)
        nif.strValorCIF(text);
    else
        nif.strValor(text);
    (void)nif.booVal_Correcto();
    (void)nif.strValor();
    (void)nif.booPJOrganismoEstatalLocal();
    // Flips the setting while a value is already stored, a different path from setting it
    // beforehand.
    nif.booDesconocido(!(mode & 2));

    clsValFecha fecha;
    if (mode & 16) fecha.Formato(tipffaaaammdd);
    if (mode & 32) fecha.strSeparadores_Validos("");
    fecha.strValor(text);
    (void)fecha.booVal_Correcto();
    (void)fecha.strFechaS_ddmmaaaa();
    (void)fecha.strFecha_aammdd();
    (void)fecha.strFecha();
    fecha.intAno_Mayor_Valido(2100);
    return 0;
}
