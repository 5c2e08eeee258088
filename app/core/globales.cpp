// The program's globals.
#include "app/core/globales.h"

#include "app/core/clsDeclarante.h"
#include "components/generador_sql.h"
#include "components/gestor_pantallas.h"
#include "messages/cls_gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "storage/cls_interfaz_almac_dao36.h"

// Defines the variables that the program's parts share through their extern declarations. The
// shared pointers start null and the strings empty, so code that uses a service must run after it
// has been filled.
std::shared_ptr<clsgestorObjetos> objGestorObjetos;
std::shared_ptr<clsGestorPantallas> objGestorPantallas;
std::shared_ptr<clsGeneradorSQL> objGeneradorSQL;
std::shared_ptr<clsGestorMensajes> objGestorMensajes;
std::shared_ptr<clsDeclarante> objDeclarante;
std::shared_ptr<clsInterfazAlmacDAO36> objBDLocal;
std::shared_ptr<clsInterfazAlmacDAO36> objBDEscritura;
CollectionPtr colListas;
std::string strNIF;
std::string strIdiomaAplicacion;
std::string strBaseDatosEscritura;

std::string strLineaComandos;
std::string strCarpetaPrograma;

// A callable, not a stored date: each call asks for the day again.
std::function<Date()> fechaHoy = [] { return Date::today(); };
