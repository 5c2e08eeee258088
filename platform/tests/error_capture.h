// Test helper: the number of the run-time error a call raises (0 when it raises none).
#pragma once

#include "platform/error.h"

template <class F> long errorOf(F&& call) {
    try {
        call();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}
