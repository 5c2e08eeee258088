// The one QApplication of a test binary (headless under offscreen). It is never destroyed:
// Qt's offscreen devices crash when torn down by the exit handlers.
#pragma once

#include <QApplication>

#include "platform/qt/window_font.h"

inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "kestro_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        new QApplication(argc, argv);
        ui::applyWindowFont();  // the windows as the program shows them
    }
    return *qApp;
}
