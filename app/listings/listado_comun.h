// Helpers shared by the listing builders and printers: the object manager and the instances of
// the window's Datos.
#pragma once

#include <exception>

#include "platform/collection.h"

class clsgestorObjetos;

namespace listado {

// The program's object manager; error 91 when start-up has not made it.
clsgestorObjetos& gestor();
// An instance of the window's Datos; a listing object given no Datos fails its reads.
Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre);

}  // namespace listado
