// The one QApplication of a test binary (headless under offscreen). It is never destroyed:
// Qt's offscreen devices crash when torn down by the exit handlers.
#pragma once

#include <QApplication>

inline QApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "kestro_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    return *qApp;
}
