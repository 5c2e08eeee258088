// The issued book's actions that open the issued-invoice editor.
#include "app/editors/acciones_emitidas.h"

#include <memory>

#include <QWidget>

#include "app/core/trampa.h"
#include "app/editors/F_EMI_NUEVA.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"

void LibroEmitidas::ocultarLibro() { ventanaLibro().hide(); }
void LibroEmitidas::mostrarLibro() { ventanaLibro().show(); }

namespace {

enum class Accion { Nueva, Modificar, Copiar };

// The selected row, or null when there is none (the actions then end silently).
CollectionPtr filaSeleccionada(LibroEmitidas& libro) {
    long filas = libro.lngNumFilas();
    if (filas <= 0) return nullptr;
    long fila = libro.lngFilaSeleccionada();
    if (fila < 1 || fila > filas) return nullptr;
    return libro.filaLibro(fila);
}

void abrirEditor(LibroEmitidas& libro, Accion accion, const char* titulo) {
    trampa::Pasos paso(titulo);
    CollectionPtr fila;
    if (accion != Accion::Nueva) {
        bool hay = true;
        paso([&] {
            fila = filaSeleccionada(libro);
            hay = fila != nullptr;
        });
        if (!hay || !fila) return;
    }
    std::unique_ptr<F_EMI_NUEVA> editor;
    paso([&] { editor = std::make_unique<F_EMI_NUEVA>(); });
    if (!editor) return;
    paso([&] {
        editor->Datos = libro.datosLibro();
        if (accion != Accion::Nueva) editor->colFacturaSeleccionada = fila;
        editor->strIdioma = libro.idiomaLibro();
        editor->booALTA = accion != Accion::Modificar;
        editor->booMODIFICACION = accion == Accion::Modificar;
        editor->booCOPIA = accion == Accion::Copiar;
    });
    paso([&] { libro.ocultarLibro(); });
    // Until the editor is closed. The book hides and shows itself here, not in the modal
    // showing: the reload runs while it is still hidden.
    paso([&] { ui::showModal(editor.get()); });
    paso([&] {
        if (!editor->booAceptar) return;
        if (accion == Accion::Nueva) {
            libro.CargarGridDeclaracion(false);
        } else {
            libro.datosLibro() = editor->Datos;
            libro.CargarGridDeclaracion(true);
        }
    });
    paso([&] { libro.mostrarLibro(); });
    paso([&] { editor.reset(); });
}

}  // namespace

void NuevaFactura(LibroEmitidas& p_Libro) {
    abrirEditor(p_Libro, Accion::Nueva, "NuevaFactura");
}

void ModificarFactura(LibroEmitidas& p_Libro) {
    abrirEditor(p_Libro, Accion::Modificar, "ModificarFactura");
}

void NuevaFacturaEmitidaDeCopia(LibroEmitidas& p_Libro) {
    abrirEditor(p_Libro, Accion::Copiar, "Nueva Factura Emitida de Copia");
}
