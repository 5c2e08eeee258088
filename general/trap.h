// Traps of unexpected run-time failures inside the library's members (library-private).
#pragma once

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/error.h"

namespace general_detail {

struct Failure {
    long number;
    std::string description;
    std::string boxText() const { return "[" + std::to_string(number) + "]:" + description; }
};

// Runs f and hands back the failure it raised, if any.
template <class F> std::optional<Failure> runTrapped(F&& f) {
    try {
        f();
        return std::nullopt;
    } catch (const VbError& e) {
        return Failure{e.number(), e.description()};
    } catch (const std::bad_alloc&) {
        return Failure{7, "Out of memory"};
    } catch (const std::exception& e) {
        return Failure{vberr::InvalidCall, e.what()};
    }
}

// The validators' box style: a value that names no documented buttons-and-icon combination;
// the answer is never read.
constexpr int ValidatorBoxStyle = 10;

// Shows a box; a failure while showing it is ignored.
void showBox(const std::string& text, int style, const std::string& title);

// The "[n]:description" box of the validators.
inline void showFailure(const Failure& f, const std::string& title) {
    showBox(f.boxText(), ValidatorBoxStyle, title);
}

}  // namespace general_detail
