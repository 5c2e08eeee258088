// Start-up, the program's global services and their release after a failed start-up, and the
// record read of a named connection of the SQL builder.
#pragma once

#include <memory>
#include <string>

#include "components/generador_sql.h"
#include "components/gestor_pantallas.h"
#include "messages/cls_gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/collection.h"
#include "storage/cls_interfaz_almac_dao36.h"

class clsDeclarante;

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

// The whole start-up; returns when the program is to end (0 after a normal end, 1 after a
// failed start-up).
int Main();
bool booInicializarObjetos();
bool booCargarListas();
// Reads the first row of a connection into its instances; no storage interface given means
// the write database.
bool booRecuperarDatosConexion(const std::string& p_strConexion, Collection& p_Instancias,
                               const std::shared_ptr<clsGeneradorSQL>& p_GeneradorSQL,
                               const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                               const std::shared_ptr<clsInterfazAlmacDAO36>& p_BD = nullptr);
bool booMostrarPrimerFormulario();
void LiberarObjetos();

// The text of the start-up failure box and its title.
extern const char* const kTextoFalloInicio;
extern const char* const kNombrePrograma;   // "Valdoria", title of the program's own boxes
