// Message boxes shown as Qt dialogs: the service the program installs in normal use.
#pragma once

#include "platform/msgbox.h"

namespace ui {

// Shows a modal QMessageBox with the style's buttons, icon and default button; the text is
// shown as plain text. An empty title shows the application's name. Needs a QApplication.
class QtMessageBoxService : public MessageBoxService {
public:
    Answer show(const std::string& text, int style, const std::string& title) override;
};

}  // namespace ui
