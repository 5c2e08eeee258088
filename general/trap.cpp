// Boxes of the library's failure traps.
#include "general/trap.h"

#include "platform/msgbox.h"

namespace general_detail {

void showBox(const std::string& text, int style, const std::string& title) {
    try {
        ui::MsgBox(text, style, title);
    } catch (...) {
        // Nothing depends on the box; a failure to show it must not hide the original one.
    }
}

}  // namespace general_detail
