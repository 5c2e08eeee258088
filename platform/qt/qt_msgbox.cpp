// Message boxes as QMessageBox dialogs.
#include "platform/qt/qt_msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace ui {
namespace {

struct Button {
    Answer answer;
    QMessageBox::StandardButton qt;
};

std::vector<Button> buttonsFor(int style) {
    switch (buttonsOf(style)) {
    case OKCancel: return {{OK, QMessageBox::Ok}, {Cancel, QMessageBox::Cancel}};
    case AbortRetryIgnore:
        return {{Abort, QMessageBox::Abort}, {Retry, QMessageBox::Retry},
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

}  // namespace

Answer QtMessageBoxService::show(const std::string& text, int style, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(iconFor(style));
    box.setTextFormat(Qt::PlainText);   // texts from the databases are never markup
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(title.empty() ? QApplication::applicationName()
                                     : QString::fromStdString(title));

    std::vector<Button> buttons = buttonsFor(style);
    QMessageBox::StandardButtons all;
    for (const auto& b : buttons) all |= b.qt;
    box.setStandardButtons(all);
    Answer def = defaultAnswer(style);
    bool hasCancel = false;
    for (const auto& b : buttons) {
        if (b.answer == def) box.setDefaultButton(b.qt);
        hasCancel = hasCancel || b.answer == Cancel;
    }
    // Escape gives Cancel where there is one, and the only button of an OK box.
    if (hasCancel) box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1) box.setEscapeButton(buttons.front().qt);

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& b : buttons)
        if (clicked && box.button(b.qt) == clicked) return b.answer;
    // Closed without a button (the window system closed it): the way out of the box.
    return hasCancel ? Cancel : def;
}

}  // namespace ui
