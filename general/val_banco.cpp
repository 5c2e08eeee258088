// Bank account validator: the published control-digit rule of the Spanish account code.
#include "general/val_banco.h"

#include <cmath>
#include <cstdio>

#include "platform/text.h"

namespace {

const int Weights[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// As the platform's Format with a pattern of `width` zeros.
std::string formatDigits(const std::string& s, long width) {
    auto number = text::toNumber(s);
    if (!number || !std::isfinite(*number)) return s;
    double rounded = std::round(*number);
    // Written from the double itself: a cast to a 64-bit integer would overflow for the
    // longer texts a user may type.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(rounded));
    std::string digits = text::zeroPad(std::string(buffer), width);
    return (rounded < 0 ? "-" : "") + digits;
}

// One control digit from `digits` weighted by the last `count` weights; -1 when a character
// is not a digit.
int controlDigit(const std::string& digits, size_t count) {
    int sum = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = digits[i];
        if (c < '0' || c > '9') return -1;
        sum += (c - '0') * Weights[10 - count + i];
    }
    int d = 11 - sum % 11;
    if (d == 10) return 1;
    if (d == 11) return 0;
    return d;
}

}  // namespace

clsValBanco::clsValBanco() {
    strEntidad("0");
    strSucursal("0");
    strDC("0");
    strCuenta("0");
}

void clsValBanco::strEntidad(std::string p_strEntidad) {
    strEntidad_ = formatDigits(p_strEntidad, 4);
}
void clsValBanco::strSucursal(std::string p_strSucursal) {
    strSucursal_ = formatDigits(p_strSucursal, 4);
}
void clsValBanco::strDC(std::string p_strDC) { strDC_ = formatDigits(p_strDC, 2); }
void clsValBanco::strCuenta(std::string p_strCuenta) {
    strCuenta_ = formatDigits(p_strCuenta, 10);
}

bool clsValBanco::booValidar() const {
    try {
        if (text::val(strEntidad_) == 0 || text::val(strCuenta_) == 0) return false;
        std::string office = strEntidad_ + strSucursal_;
        if (office.size() < 8 || strCuenta_.size() < 10) return false;
        int first = controlDigit(office, 8);
        int second = controlDigit(strCuenta_, 10);
        if (first < 0 || second < 0) return false;
        return std::to_string(first) + std::to_string(second) == strDC_;
    } catch (...) {
        return false;
    }
}
