// The program: registers the libraries' classes and its windows, installs the Qt services and
// starts up from the settings file named by the arguments.
#include <QApplication>

#include "app/books/registro_libros.h"
#include "app/bench/primer_pintado.h"
#include "app/core/VELNO_MAIN.h"
#include "platform/qt/qt_services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MedidorPrimerPintado::instalar();
    registrarLibros();
    ui::installQtServices();

    // The settings file's path is the arguments joined by blanks, as received.
    std::string linea;
    for (int i = 1; i < argc; ++i) linea += (i > 1 ? " " : "") + std::string(argv[i]);
    strLineaComandos = linea;
    int resultado = Main();
    ui::uninstallQtServices();
    return resultado;
}
