// Message boxes as QMessageBox dialogs.
#include "platform/qt/qt_msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>
#include <vector>

namespace ui {
namespace {

// Turns a style number into a modal dialog and the click in it back into an Answer. The style
// first becomes a list of pairs, an answer with its Qt button, and show() goes through that one
// list to create the buttons, label them, find the default and translate the click back. The
// labels follow the language of the active window, or else the one the service holds.
struct Button {
    Answer answer;
    QMessageBox::StandardButton qt;
};

// A button set that no case names gives a plain OK box, so the list has at least one entry.
std::vector<Button> buttonsFor(int style) {
    switch (buttonsOf(style)) {
    case OKCancel: return {{OK, QMessageBox::Ok}, {Cancel, QMessageBox::Cancel}};
    case AbortRetryIgnore:
        return {{Abort, QMessageBox::Abort},
                {Retry, QMessageBox::Retry},
                {Ignore, QMessageBox::Ignore}};
    case YesNoCancel:
        return {{Yes, QMessageBox::Yes}, {No, QMessageBox::No}, {Cancel, QMessageBox::Cancel}};
    case YesNo: return {{Yes, QMessageBox::Yes}, {No, QMessageBox::No}};
    case RetryCancel: return {{Retry, QMessageBox::Retry}, {Cancel, QMessageBox::Cancel}};
    default: return {{OK, QMessageBox::Ok}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (iconOf(style)) {
    case Critical: return QMessageBox::Critical;
    case Question: return QMessageBox::Question;
    case Exclamation: return QMessageBox::Warning;
    case Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Drops spaces and raises a to z, then compares the whole code: " e " becomes "E" and matches,
// while "EU" or an empty code does not.
bool isBasque(const std::string& code) {
    std::string c;
    for (char ch : code)
        if (ch != ' ') c += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    return c == "E";
}

}  // namespace

const char* buttonText(Answer a, const std::string& language) {
    const bool eu = isBasque(language);
    switch (a) {
    case OK: return eu ? "Ados" : "Aceptar";
    case Cancel: return eu ? "Utzi" : "Cancelar";
    case Abort: return eu ? "Eten" : "Anular";
    case Retry: return eu ? "Berriro saiatu" : "Reintentar";
    case Ignore: return eu ? "Ez ikusi" : "Omitir";
    case Yes: return eu ? "Bai" : "Sí";
    case No: return eu ? "Ez" : "No";
    }
    return "";
}

std::string languageOfWindow(const QWidget* w, const std::string& fallback) {
    // The walk starts at the widget itself. An empty property counts as unset and the parent is
    // asked next; a null `w` goes straight to the fallback.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property("kestroIdioma");
        if (v.isValid() && !v.toString().isEmpty()) return v.toString().toStdString();
    }
    return fallback;
}

Answer QtMessageBoxService::show(const std::string& text, int style, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(iconFor(style));
    box.setTextFormat(Qt::PlainText);  // texts from the databases are never markup
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(title.empty() ? QApplication::applicationName()
                                     : QString::fromStdString(title));

    std::vector<Button> buttons = buttonsFor(style);
    QMessageBox::StandardButtons all;
    for (const auto& b : buttons) all |= b.qt;
    box.setStandardButtons(all);
    // Looked up before exec(), while the box is not yet the active window itself.
    const std::string language = languageOfWindow(QApplication::activeWindow(), language_);
    // box.button() finds a button only once setStandardButtons() has made it, so the labels come
    // second.
    for (const auto& b : buttons)
        box.button(b.qt)->setText(QString::fromUtf8(buttonText(b.answer, language)));
    Answer def = defaultAnswer(style);
    bool hasCancel = false;
    for (const auto& b : buttons) {
        if (b.answer == def) box.setDefaultButton(b.qt);
        hasCancel = hasCancel || b.answer == Cancel;
    }
    // Escape gives Cancel where there is one, and the only button of an OK box.
    if (hasCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box.setEscapeButton(buttons.front().qt);

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& b : buttons)
        if (clicked && box.button(b.qt) == clicked) return b.answer;
    // Closed without a button (the window system closed it): the way out of the box.
    return hasCancel ? Cancel : def;
}

}  // namespace ui
