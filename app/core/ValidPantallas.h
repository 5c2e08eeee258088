// Screen validations of the application core: the selection window's choice, and the NIF
// check that the invoice editors run before saving.
#pragma once

#include "app/core/FuncGenerales.h"  // booValidarNIF
#include "platform/collection.h"

class F_SEL_FAC;

// The four checks of the selection, each showing its message "ERR" 10 to 13 when it fails;
// True when all passed.
bool booValidar_F_SEL_FAC(F_SEL_FAC& p_Ventana, Collection& p_Datos);
