// Helpers shared by the listing builders and printers: their error box, the object manager
// and the instances of the window's Datos.
#pragma once

#include <exception>
#include <functional>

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
// The clock that a new listing's page headers read: the machine's, unless a test fixes it.
std::function<Date()>& reloj();

}  // namespace listado
