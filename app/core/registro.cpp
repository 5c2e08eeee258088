// Registration of the program's classes and the reset of its globals.
#include "app/core/registro.h"

#include "app/core/adaptador_ctltextbox.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ventanas.h"
#include "components/gestor_pantallas.h"
#include "general/register.h"
#include "messages/register.h"
#include "objects/register.h"
#include "storage/register.h"

// Registers the classes of the libraries, the components and the text-box adapter in one call, and
// puts the global state back to a fresh start: services released, declarant dropped, clock real
// again.
void registrarNucleo() {
    registerKestroGeneral();
    registerKestroBaseDatos();
    registerKestroMensajes();
    registerKestroObjetos();
    registerComponentes();
    registrarAdaptadorCtlTextBox();
}

void reiniciarGlobales() {
    LiberarObjetos();
    objDeclarante.reset();
    // A test may have pinned the day; the lambda asks the clock at each call.
    fechaHoy = [] { return Date::today(); };
}
