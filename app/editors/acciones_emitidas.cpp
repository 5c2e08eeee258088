// The issued book's actions that open the issued-invoice editor.
#include "app/editors/acciones_emitidas.h"

#include "app/editors/F_EMI_NUEVA.h"

// Each action hands abrirEditor its mode and one shared descriptor, built on first use, whose
// factory makes a new window per opening.
const EditorDelLibro& editorEmitidas() {
    static const EditorDelLibro editor{[] { return std::make_unique<F_EMI_NUEVA>(); }, "EMITIDAS"};
    return editor;
}

void NuevaFactura(LibroEmitidas& p_Libro) {
    abrirEditor(p_Libro, AccionLibro::Nueva, "NuevaFactura", editorEmitidas());
}

void ModificarFactura(LibroEmitidas& p_Libro) {
    abrirEditor(p_Libro, AccionLibro::Modificar, "ModificarFactura", editorEmitidas());
}

// Copiar sets both booALTA and booCOPIA; without a selected row nothing opens.
void NuevaFacturaEmitidaDeCopia(LibroEmitidas& p_Libro) {
    abrirEditor(p_Libro, AccionLibro::Copiar, "Nueva Factura Emitida de Copia", editorEmitidas());
}
