// The registration of the program with its built books: the program and the tests of the
// windows above the core call it.
#pragma once

// registrarNucleo, then the built books in place of their stand-ins.
void registrarLibros();
