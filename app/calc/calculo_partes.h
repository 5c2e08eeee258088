// The part computation shared by the invoice calculations: parts whose amounts end in a suffix
// (the previous and new parts of a rectification), with every feature of a part.
#pragma once

#include <initializer_list>

#include "platform/collection.h"

// Runs the part computation on Datos(p_strObjeto) once per suffix, in order; boxes titled
// p_strTitulo. The working amounts live for the whole call.
void CalcularPartesConSufijo(Collection& Datos, const char* p_strObjeto, const char* p_strTitulo,
                             std::initializer_list<const char*> p_Sufijos);
