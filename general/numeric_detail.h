// Small numeric helpers shared by the validators (library-private).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/error.h"

namespace general_detail {

inline bool isDigit(const std::string& ch) {
    return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
}

// A 16-bit counter raised by one; past 32767 it overflows as the system's integers do.
inline void increment(int16_t& counter) {
    if (counter == INT16_MAX) vbRaise(vberr::Overflow);
    ++counter;
}

// The value of a text of digits as a double; beyond the range of a double it overflows.
inline double digitsValue(const std::string& digits) {
    if (digits.empty()) return 0;
    double d = std::strtod(digits.c_str(), nullptr);
    if (std::isinf(d)) vbRaise(vberr::Overflow);
    return d;
}

}  // namespace general_detail
