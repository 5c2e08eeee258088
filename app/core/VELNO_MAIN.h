// Start-up, the release of the global services after a failed start-up, and the record read
// of a named connection of the SQL builder. The globals themselves are in globales.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "components/generador_sql.h"
#include "components/gestor_pantallas.h"
#include "messages/cls_gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/collection.h"
#include "storage/cls_interfaz_almac_dao36.h"

#include "app/core/globales.h"

// The whole start-up; returns when the program is to end (0 after a normal end, 1 after a
// failed start-up).
int Main();
// Every load of start-up: the settings, then the rest.
bool booInicializarObjetos();
// The settings file: the declarant's NIF, the language and the write database's path.
bool booLeerAjustes();
// Both databases, the messages, the screens, the objects, the SQL builder and the code lists.
bool booCargarResto();
bool booCargarListas();
// Reads the first row of a connection into its instances; no storage interface given means
// the write database.
bool booRecuperarDatosConexion(const std::string& p_strConexion, Collection& p_Instancias,
                               const std::shared_ptr<clsGeneradorSQL>& p_GeneradorSQL,
                               const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                               const std::shared_ptr<clsInterfazAlmacDAO36>& p_BD = nullptr);
// The main window; p_Resto, when given, runs once its first paint is on the screen and a
// False from it ends start-up before the selection window.
bool booMostrarPrimerFormulario(const std::function<bool()>& p_Resto = {});
void LiberarObjetos();

// The text of the start-up failure box and its title.
extern const char* const kTextoFalloInicio;
extern const char* const kNombrePrograma;  // "Valdoria", title of the program's own boxes
