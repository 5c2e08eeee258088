// The text of the box that tells the user a print failed: where it was going and why.
#pragma once

#include <string>

// In the language p_strIdioma, from the printer service's report of its last document.
std::string strTextoFalloImpresora(const std::string& p_strIdioma);
