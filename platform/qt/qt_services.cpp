// The program's Qt services: created, installed and removed together.
#include "platform/qt/qt_services.h"

#include <memory>

#include "platform/qt/iconos_diferidos.h"
#include "platform/qt/qt_msgbox.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/window_font.h"

namespace ui {
namespace {

// Keeps the two Qt services alive while they stand in for those registered before; a non-null
// boxes is the one sign that both are installed.
std::unique_ptr<QtMessageBoxService> boxes;
std::unique_ptr<prn::QtPrinterService> printer;
// Not owned: the earlier services must outlive the installation, because uninstalling registers
// them again.
MessageBoxService* previousBoxes = nullptr;
prn::PrinterService* previousPrinter = nullptr;

}  // namespace

void installQtServices() {
    if (boxes) return;
    applyWindowFont();
    diferirIconosEstandar();
    boxes = std::make_unique<QtMessageBoxService>();
    printer = std::make_unique<prn::QtPrinterService>();
    previousBoxes = setMessageBoxService(boxes.get());
    previousPrinter = prn::setPrinterService(printer.get());
}

void uninstallQtServices() {
    if (!boxes) return;
    // The earlier services go back before the resets, so no registered pointer is left to a
    // destroyed object.
    setMessageBoxService(previousBoxes);
    prn::setPrinterService(previousPrinter);
    printer.reset();  // ends an open job
    boxes.reset();
}

prn::QtPrinterService* qtPrinterService() { return printer.get(); }

void setProgramLanguage(const std::string& code) {
    // A code given before installing is dropped, and a reinstall needs it again, since the service
    // is then a new object.
    if (boxes) boxes->setLanguage(code);
}

}  // namespace ui
