// Installs the Qt message boxes and the Qt printer as the program's services.
#pragma once

namespace prn { class QtPrinterService; }

namespace ui {

// Creates and installs both services (once; a second call does nothing). Needs a
// QApplication. uninstallQtServices() ends an open print job and puts back the previous ones.
void installQtServices();
void uninstallQtServices();
// The installed printer (for the settings: setPdfOutput); nullptr when not installed.
prn::QtPrinterService* qtPrinterService();

}  // namespace ui
