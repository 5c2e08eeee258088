// The program's one error trap: a step that fails shows its box (the failure's text, the
// information icon, the step's title), is recorded, and marks its procedure failed; the
// procedure goes on.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace trampa {

// The last failure a trap caught, for tests and for a window that reports it later.
struct Fallo {
    std::string titulo;
    std::string texto;
};

// The box of a failed step; a failure while showing it is swallowed, so it never hides the
// original one. The failure is recorded first.
void mostrar(const std::exception& e, const std::string& titulo);

// Records a failure without a box (the silent steps).
void anotar(const std::exception& e, const std::string& titulo);

// The last failure recorded, how many there were, and forgetting them (tests).
const Fallo& ultimo();
long cuantos();
void olvidar();

// Runs one step; on a failure shows its box and answers false.
template <class F> bool paso(const std::string& titulo, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        mostrar(e, titulo);
        return false;
    }
}

// Runs one step whose value is used; on a failure shows its box and answers `siFalla`.
template <class T, class F> T valor(const std::string& titulo, T siFalla, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const std::exception& e) {
        mostrar(e, titulo);
        return siFalla;
    }
}

// Runs one step whose failure the procedure ignores without a box; answers whether it ran.
template <class F> bool callado(F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        anotar(e, "");
        return false;
    } catch (...) {
        return false;
    }
}

// A procedure of several trapped steps: each failing step shows its box, and `fallo()` says
// whether any did.
class Pasos {
public:
    explicit Pasos(std::string titulo) : titulo_(std::move(titulo)) {}
    template <class F> bool operator()(F&& f) { return anotar(paso(titulo_, std::forward<F>(f))); }
    template <class F> bool operator()(const std::string& titulo, F&& f) {
        return anotar(paso(titulo, std::forward<F>(f)));
    }
    // Marks the procedure failed without a box (a step that answered false).
    void fallar() { fallo_ = true; }
    bool fallo() const { return fallo_; }
    bool bien() const { return !fallo_; }
    // The answer of a step that shows its own boxes: false marks the procedure failed.
    bool anotar(bool ok) {
        if (!ok) fallo_ = true;
        return ok;
    }

private:
    std::string titulo_;
    bool fallo_ = false;
};

}  // namespace trampa
