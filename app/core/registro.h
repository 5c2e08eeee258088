// The one registration of the program's classes and windows, used by the program and by every
// test fixture, and the one reset of the global services for tests.
#pragma once

// The libraries' classes, the text-box adapter and the stand-in books that the selection
// window opens while their own windows are not built. Running it again does no harm.
void registrarNucleo();

// Releases every global service and forgets the day given to the program (tests).
void reiniciarGlobales();
