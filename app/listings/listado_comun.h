// Helpers shared by the listing builders and printers: their error box, the object manager
// and the instances of the window's Datos.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/collection.h"
#include "platform/date.h"

class clsgestorObjetos;

namespace listado {

// The listing procedures' trap: the error's text in an information box titled with the
// procedure's name.
void mostrarError(const std::exception& e, const char* p_strTitulo);
// The program's object manager; error 91 when start-up has not made it.
clsgestorObjetos& gestor();
// An instance of the window's Datos; a listing object given no Datos fails its reads.
Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre);
// Runs a stored query of the write database and hands its rows in order to p_Fila, while it
// returns true, as the storage interface would give them (keyed by field name, untrimmed
// texts, empty for a null field), one row in memory at a time: a large year's rows are never
// all held. A failure of the query is shown as the storage interface shows it (its text,
// titled "booObtenerDatosQuery") and gives false; what p_Fila raises reaches the caller.
bool recorrerConsulta(const std::string& p_strConsulta, Collection& p_colParametros,
                      const std::function<bool(Collection&)>& p_Fila);
// The clock that a new listing's page headers read: the machine's, unless a test fixes it.
std::function<Date()>& reloj();

}  // namespace listado
