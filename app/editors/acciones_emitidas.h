// The issued book's actions that open the issued-invoice editor.
#pragma once

#include "app/editors/acciones_libro.h"

using LibroEmitidas = VistaLibro;

// The issued-invoice editor and the key it leaves its invoice under.
const EditorDelLibro& editorEmitidas();

// Cmd(7) "Nueva_".
void NuevaFactura(LibroEmitidas& p_Libro);
// Cmd(6) "Modificar_" and the grid's double click.
void ModificarFactura(LibroEmitidas& p_Libro);
// Cmd(8) "Copia De..._".
void NuevaFacturaEmitidaDeCopia(LibroEmitidas& p_Libro);
