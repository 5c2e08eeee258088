// Fills the selection window's VAT-book entry points with the period dialog and the book
// printers of this library; the program and the tests call it once at start.
#pragma once

void registrarLibrosIVA();
