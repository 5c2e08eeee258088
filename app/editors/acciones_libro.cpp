// The book actions that open an invoice editor.
#include "app/editors/acciones_libro.h"

#include <QWidget>

#include "app/core/trampa.h"
#include "app/editors/editor_factura.h"
#include "platform/qt/ui_helpers.h"

void VistaLibro::ocultarLibro() { ventanaLibro().hide(); }
void VistaLibro::mostrarLibro() { ventanaLibro().show(); }

CollectionPtr filaSeleccionada(VistaLibro& libro) {
    long filas = libro.lngNumFilas();
    if (filas <= 0) return nullptr;
    long fila = libro.lngFilaSeleccionada();
    if (fila < 1 || fila > filas) return nullptr;
    return libro.filaLibro(fila);
}

void abrirEditor(VistaLibro& libro, AccionLibro accion, const char* titulo,
                 const EditorDelLibro& p_Editor) {
    trampa::Pasos paso(titulo);
    CollectionPtr fila;
    if (accion != AccionLibro::Nueva) {
        bool hay = true;
        paso([&] {
            fila = filaSeleccionada(libro);
            hay = fila != nullptr;
        });
        if (!hay || !fila) return;
    }
    std::unique_ptr<EditorFactura> editor;
    paso([&] { editor = p_Editor.crear(); });
    if (!editor) return;
    paso([&] {
        editor->Datos = libro.datosLibro();
        if (accion != AccionLibro::Nueva) editor->colFacturaSeleccionada = fila;
        editor->strIdioma = libro.idiomaLibro();
        editor->booALTA = accion != AccionLibro::Modificar;
        editor->booMODIFICACION = accion == AccionLibro::Modificar;
        editor->booCOPIA = accion == AccionLibro::Copiar;
    });
    paso([&] { libro.ocultarLibro(); });
    // Until the editor is closed. The book hides and shows itself here, not in the modal
    // showing: the reload runs while it is still hidden.
    paso([&] { ui::showModal(editor.get()); });
    paso([&] {
        if (!editor->booAceptar) return;
        if (accion == AccionLibro::Nueva) {
            libro.CargarGridDeclaracion(false);
        } else {
            // The editor has left the invoice it saved under the book's key.
            libro.datosLibro() = editor->Datos;
            libro.CargarGridDeclaracion(true);
        }
    });
    paso([&] { libro.mostrarLibro(); });
    paso([&] { editor.reset(); });
}
