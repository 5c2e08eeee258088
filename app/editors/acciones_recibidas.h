// The received book's actions that open the received-invoice editor.
#pragma once

#include "app/editors/acciones_libro.h"

// The received-invoice editor and the key it leaves its invoice under.
const EditorDelLibro& editorRecibidas();

// Cmd(6) "Nueva_".
void NuevaFacturaRecibida(VistaLibro& p_Libro);
// Cmd(5) "Modificar_" and the grid's double click.
void ModificarFacturaRecibida(VistaLibro& p_Libro);
// Cmd(8) "Copia De..._".
void NuevaFacturaRecibidaDeCopia(VistaLibro& p_Libro);
