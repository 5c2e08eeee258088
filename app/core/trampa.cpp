// Box and record of the program's error trap.
#include "app/core/trampa.h"

#include "platform/msgbox.h"

namespace trampa {

namespace {

// The program's windows run on one thread; the record is plain.
Fallo& registro() {
    static Fallo f;
    return f;
}
long& cuenta() {
    static long n = 0;
    return n;
}

}  // namespace

void anotar(const std::exception& e, const std::string& titulo) {
    try {
        registro() = Fallo{titulo, e.what()};
        ++cuenta();
    } catch (...) {
        // Nothing depends on the record.
    }
}

void mostrar(const std::exception& e, const std::string& titulo) {
    anotar(e, titulo);
    try {
        ui::MsgBox(e.what(), ui::OKOnly | ui::Information, titulo);
    } catch (...) {
        // Nothing depends on the box.
    }
}

const Fallo& ultimo() { return registro(); }
long cuantos() { return cuenta(); }
void olvidar() {
    registro() = Fallo{};
    cuenta() = 0;
}

}  // namespace trampa
