// The book actions that open the rectification editor: "Rectificar_" of the issued book
// (with the number choice for a grouped invoice first) and, in the rectifying book, the new
// rectifications of a previous year and of rappels and the modification of a listed one.
#pragma once

#include "app/editors/acciones_libro.h"

// Issued book, Cmd(4) "Rectificar_": an annulled invoice is refused (PAN 5).
void RectificarFactura(VistaLibro& p_Libro);

// Rectifying book: Cmd(5) "Ejer. Anteriores_" (kind 2), Cmd(3) "Rappels y dtos._" (kind 3),
// Cmd(4) "Modificar_" and the grid's double click (the kind from the row's marks).
void RectificarEjercicioAnterior(VistaLibro& p_Libro);
void Rappel(VistaLibro& p_Libro);
void ModificarRectificacion(VistaLibro& p_Libro);
