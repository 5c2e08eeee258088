// Fixed-number validator: shape, control letter from two digit sums, comparison with the last
// character. Unexpected failures are passed over without a box.
#include "general/val_num_fijo.h"

#include "general/funciones_basicas.h"
#include "general/numeric_detail.h"
#include "general/trap.h"
#include "general/validacion.h"
#include "platform/text.h"

using namespace general_detail;

namespace {

// A to W with Y for I and X for O.
const std::string ControlLetters = "ABCDEFGHYJKLMNXPQRSTUVW";

// A sum as the platform's number-to-text conversion writes it: a blank for the sign of a
// positive number, then the digits; right-aligned to two places with "0".
std::string sumText(int sum) {
    return FuncionesBasicas::strAlinNumeroDer(" " + std::to_string(sum), 2, "0");
}

}  // namespace

clsValNumFijo::clsValNumFijo() : estado_(std::make_unique<clsValidacion>()) {}

clsValNumFijo::~clsValNumFijo() = default;

void clsValNumFijo::strValor(std::string p_strValor) {
    runTrapped([&] {
        std::string t = text::ucase(text::trim(p_strValor));
        long n = text::len(t);
        if (booAutoFormato_ && n >= 1 && n <= 7) {
            bool firstDigit = isDigit(text::left(t, 1));
            bool lastDigit = isDigit(text::right(t, 1));
            if (firstDigit && lastDigit)
                t = std::string(static_cast<size_t>(7 - n), '0') + t;
            else if (firstDigit)
                t = std::string(static_cast<size_t>(8 - n), '0') + t;
            else
                t = text::left(t, 1) + std::string(static_cast<size_t>(9 - n), '0')
                    + text::mid(t, 2);
        }
        estado_->strValor(t);
        if (!estado_->needsAnalysis()) return;
        strTipo_.clear();
        strLetraControl_.clear();
        if (Analizar()) Validar();
        estado_->booValor_Cambiado(false);
    });
}

bool clsValNumFijo::Analizar() {
    std::vector<std::string> t = text::chars(estado_->strValor());
    size_t start = isDigit(t[0]) ? 0 : 1;
    size_t length = t.size() - start;
    if (length > 8) {
        estado_->intError(1);
        return false;
    }
    if (length < 8) {
        estado_->intError(2);
        return false;
    }
    int digits[7];
    for (size_t i = 0; i < 7; ++i) {
        if (!isDigit(t[start + i])) {
            estado_->intError(5);
            return false;
        }
        digits[i] = t[start + i][0] - '0';
    }
    // Sums over "10", "48" and the seven digits: odd places and even places.
    int odd = 5 + digits[0] + digits[2] + digits[4] + digits[6];
    int even = 8 + digits[1] + digits[3] + digits[5];
    long n = static_cast<long>(text::val(sumText(odd) + sumText(even)));
    strLetraControl_ = ControlLetters.substr(static_cast<size_t>(n % 23), 1);
    strTipo_ = start == 0 ? "" : t[0];
    estado_->booFormato_Correcto(true);
    return true;
}

void clsValNumFijo::Validar() {
    if (estado_->booValor_Iniciado() && estado_->booFormato_Correcto()
        && strLetraControl_ == text::right(estado_->strValor(), 1))
        estado_->booValor_Correcto(true);
}

int16_t clsValNumFijo::intError() const { return estado_->intError(); }
std::string clsValNumFijo::strValor() const { return estado_->strValor(); }
bool clsValNumFijo::booValCorrecto() const { return estado_->booValor_Correcto(); }
bool clsValNumFijo::booAutoFormato() const { return booAutoFormato_; }
void clsValNumFijo::booAutoFormato(bool p_booAutoFormato) { booAutoFormato_ = p_booAutoFormato; }
bool clsValNumFijo::booFmtCorrecto() const { return estado_->booFormato_Correcto(); }
std::string clsValNumFijo::strLetraControl() const {
    return booFmtCorrecto() ? strLetraControl_ : "";
}
Variant clsValNumFijo::strTipo() const { return Variant(strTipo_); }
