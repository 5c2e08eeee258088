// The received book's actions that open the received-invoice editor.
#include "app/editors/acciones_recibidas.h"

#include "app/editors/F_RECIB_NUEVA.h"

// The entry points differ in mode and box title; abrirEditor does the work, calling this
// descriptor's lambda for a new editor each time.
const EditorDelLibro& editorRecibidas() {
    static const EditorDelLibro editor{[] { return std::make_unique<F_RECIB_NUEVA>(); },
                                       "RECIBIDAS"};
    return editor;
}

void NuevaFacturaRecibida(VistaLibro& p_Libro) {
    abrirEditor(p_Libro, AccionLibro::Nueva, "NuevaFactura", editorRecibidas());
}

// With no row selected, abrirEditor returns before an editor is created or the book hidden.
void ModificarFacturaRecibida(VistaLibro& p_Libro) {
    abrirEditor(p_Libro, AccionLibro::Modificar, "ModificarFactura", editorRecibidas());
}

void NuevaFacturaRecibidaDeCopia(VistaLibro& p_Libro) {
    abrirEditor(p_Libro, AccionLibro::Copiar, "Nueva Factura Recibida de Copia",
                editorRecibidas());
}
