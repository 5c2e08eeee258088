// Start-up's check of the write database's design: a file made by an earlier version is
// brought up to the design the program carries (after a dated copy beside it), or refused
// with one message: what is missing and cannot be added, why the copy could not be made, or
// that the file is no write database of this program.
#pragma once

#include <string>

// True when the file now has the program's design (it had it, or it was brought up to it;
// the user is told where the copy is). False after the refusal's message: the file is as it
// was and start-up must not go on.
bool booPonerAlDiaBaseEscritura(const std::string& p_strRuta, const std::string& p_strIdioma);

// False when the engine finds that the file is no database at all: the design check above
// then says so, naming the file. Any other failure to open it is left to the connection.
bool booEsBaseDeDatos(const std::string& p_strRuta);
