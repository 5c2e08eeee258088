// Box of the program's error trap.
#include "app/core/trampa.h"

#include "platform/msgbox.h"

namespace trampa {

void mostrar(const std::exception& e, const std::string& titulo) {
    try {
        ui::MsgBox(e.what(), ui::OKOnly | ui::Information, titulo);
    } catch (...) {
        // Nothing depends on the box.
    }
}

}  // namespace trampa
