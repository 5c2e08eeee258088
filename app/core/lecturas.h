// Reading the instances of Datos and typed property values, as the windows and functions do.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace lecturas {

// The window's Datos; every window without one raises the same error 91.
Collection& datos(const CollectionPtr& p_Datos);
// The instance of a record type in Datos; error 5 naming it when Datos has none.
CollectionPtr instancia(Collection& p_Datos, const char* p_strObjeto);
// The same in a window's Datos, error 91 when the window has none.
CollectionPtr instancia(const CollectionPtr& p_Datos, const char* p_strObjeto);
// A text or long property of an instance, read through the object manager.
std::string texto(const char* p_strObjeto, const char* p_strPropiedad, Collection& p_Objeto);
int32_t largo(const char* p_strObjeto, const char* p_strPropiedad, Collection& p_Objeto);

}  // namespace lecturas
