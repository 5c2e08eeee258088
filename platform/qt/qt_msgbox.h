// Message boxes shown as Qt dialogs: the service the program installs in normal use.
#pragma once

#include <string>

#include "platform/msgbox.h"

class QWidget;

namespace ui {

// Shows a modal QMessageBox with the style's buttons, icon and default button; the text is
// shown as plain text. An empty title shows the application's name. Needs a QApplication.
// The buttons are labelled in the language of the active window (its "kestroIdioma"
// property, set by the screen manager) or else in the program's language.
class QtMessageBoxService : public MessageBoxService {
public:
    Answer show(const std::string& text, int style, const std::string& title) override;
    // The program's language code: "E" is Basque, anything else Spanish.
    void setLanguage(const std::string& code) { language_ = code; }
    const std::string& language() const { return language_; }

private:
    std::string language_;
};

// The button text of an answer in a language ("E" Basque, otherwise Spanish).
const char* buttonText(Answer a, const std::string& language);

// The language code a box shown over `w` uses: the nearest "kestroIdioma" property of it or
// its parents, else `fallback`.
std::string languageOfWindow(const QWidget* w, const std::string& fallback);

}  // namespace ui
