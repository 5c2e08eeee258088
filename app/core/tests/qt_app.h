// One QApplication for the window tests of this folder (headless under offscreen).
#pragma once

#include <QApplication>

inline void ensureQtApp()
{
    static int argc = 1;
    static char name[] = "kestro_core_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}
