// The program's globals under one roof: the global services (forward-declared: include the
// class's own header to use one), the start-up settings and today's date as the program sees
// it. Start-up fills them, LiberarObjetos empties the services, reiniciarGlobales (registro.h)
// resets all for tests. The window factories live in ventanas.h, the adapters of the screen
// manager in its own registry.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/collection.h"
#include "platform/date.h"

class clsDeclarante;
class clsGeneradorSQL;
class clsGestorMensajes;
class clsGestorPantallas;
class clsInterfazAlmacDAO36;
class clsgestorObjetos;

// Global services, in declaration order; empty until start-up fills them.
extern std::shared_ptr<clsgestorObjetos> objGestorObjetos;
extern std::shared_ptr<clsGestorPantallas> objGestorPantallas;
extern std::shared_ptr<clsGeneradorSQL> objGeneradorSQL;
extern std::shared_ptr<clsGestorMensajes> objGestorMensajes;
extern std::shared_ptr<clsDeclarante> objDeclarante;
extern std::shared_ptr<clsInterfazAlmacDAO36> objBDLocal;
extern std::shared_ptr<clsInterfazAlmacDAO36> objBDEscritura;
extern CollectionPtr colListas;
extern std::string strNIF;
extern std::string strIdiomaAplicacion;
extern std::string strBaseDatosEscritura;

// The settings file's path: the program's arguments joined by blanks (set by main).
extern std::string strLineaComandos;
// Folder of the local database; the program's own folder unless set (tests).
extern std::string strCarpetaPrograma;

// Today's date as the functions see it (tests set another).
extern std::function<Date()> fechaHoy;
