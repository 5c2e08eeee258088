// Start-up's check of the write database's design: a file made by an earlier version is
// brought up to the design the program carries (after a dated copy beside it), or refused
// with one message that names what is missing and cannot be added.
#pragma once

#include <string>

// True when the file now has the program's design (it had it, or it was brought up to it;
// the user is told where the copy is). False after the refusal's message: the file is as it
// was and start-up must not go on.
bool booPonerAlDiaBaseEscritura(const std::string& p_strRuta, const std::string& p_strIdioma);
