// The one routine that sends a text line to the printer: it chooses the fixed-pitch font of
// the line and prints it.
#pragma once

#include <string>

// Prints the text as one line in "Courier new" (or "Courier" when the device has no such
// font), bold or not, at the given size in points (a half point too). The font steps never
// fail the call; the result says whether the line itself reached the printer, so that a
// caller can tell the user of a failed printer instead of losing the line silently.
bool ImprimirCadena(bool p_booNegrita, std::string p_strTexto, double p_dblTamano);
