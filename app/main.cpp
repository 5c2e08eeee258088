// The program: registers the libraries' classes, installs the Qt services and starts up from
// the settings file named by the arguments.
#include <QApplication>

#include "app/core/AdaptadorCtlTextBox.h"
#include "app/core/VELNO_MAIN.h"
#include "app/listings/registro_libros_iva.h"
#include "components/gestor_pantallas.h"
#include "general/register.h"
#include "messages/register.h"
#include "objects/register.h"
#include "platform/qt/qt_services.h"
#include "storage/register.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    registerKestroGeneral();
    registerKestroBaseDatos();
    registerKestroMensajes();
    registerKestroObjetos();
    registerComponentes();
    registrarAdaptadorCtlTextBox();
    registrarLibrosIVA();
    ui::installQtServices();

    // The settings file's path is the arguments joined by blanks, as received.
    std::string linea;
    for (int i = 1; i < argc; ++i) linea += (i > 1 ? " " : "") + std::string(argv[i]);
    strLineaComandos = linea;
    int resultado = Main();
    ui::uninstallQtServices();
    return resultado;
}
