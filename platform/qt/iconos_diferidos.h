// The desktop's own style, whose standard icons are read when they are first drawn: the
// first image read loads Qt's image plugins, which the main window's first paint does not
// need (its menu bar asks for an overflow icon it shows only when the bar is too narrow).
#pragma once

namespace ui {

// Makes it the application's style (needs a QApplication; once).
void diferirIconosEstandar();

}  // namespace ui
