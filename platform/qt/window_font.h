// The program's window font: a small sans whose metrics match the font the window positions
// were drawn for, so that the designed positions fit. Header-only so that every window test's
// QApplication gets it as the program does.
#pragma once

#include <QApplication>
#include <QFont>

namespace ui {

inline QFont windowFont() {
    QFont f(QStringLiteral("Liberation Sans"), 8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

inline void applyWindowFont() {
    if (qApp) QApplication::setFont(windowFont());
}

}  // namespace ui
