// Lets the screen manager drive the program's formatted text box.
#pragma once

// Registers the adapter with the screen manager (once).
void registrarAdaptadorCtlTextBox();
