// Installs the window font, the Qt message boxes and the Qt printer as the program's services.
#pragma once

#include <string>

namespace prn {
class QtPrinterService;
}

namespace ui {

// Creates and installs both services (once; a second call does nothing). Needs a
// QApplication. uninstallQtServices() ends an open print job and puts back the previous ones.
void installQtServices();
void uninstallQtServices();
// The installed printer (for the settings: setPdfOutput); nullptr when not installed.
prn::QtPrinterService* qtPrinterService();
// The language the program runs in ("E" Basque, otherwise Spanish): the boxes' buttons use it
// where the active window names none.
void setProgramLanguage(const std::string& code);

}  // namespace ui
