// The book actions that open an invoice editor: new invoice, modify (also the grid's double
// click) and copy, with the reload and re-selection that follow a save. One implementation
// for every book; the book names the editor to open and its Datos key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/collection.h"

class QWidget;
class EditorFactura;

// What the actions need of a book window.
class VistaLibro {
public:
    virtual ~VistaLibro() = default;
    virtual QWidget& ventanaLibro() = 0;
    // The book's shared Datos (taken back after a modification or a copy).
    virtual CollectionPtr& datosLibro() = 0;
    virtual std::string idiomaLibro() const = 0;
    // Of the book's grid helper: rows, selected row (from 1) and item n of colFilas.
    virtual long lngNumFilas() = 0;
    virtual long lngFilaSeleccionada() = 0;
    virtual CollectionPtr filaLibro(long p_lngFila) = 0;
    // The grid reload; with re-selection it selects the invoice Datos holds under the
    // book's key.
    virtual void CargarGridDeclaracion(bool p_booMantenerSeleccion) = 0;
    // Hiding the book while the editor is open and showing it again afterwards.
    virtual void ocultarLibro();
    virtual void mostrarLibro();
};

// The selected row's instance, or null when there is none (the actions then end silently).
CollectionPtr filaSeleccionada(VistaLibro& p_Libro);

// The editor a book opens, and the Datos key under which the editor leaves the invoice it
// worked on (the book selects it again after a modification or a copy).
struct EditorDelLibro {
    std::function<std::unique_ptr<EditorFactura>()> crear;
    std::string claveDatos;
};

enum class AccionLibro { Nueva, Modificar, Copiar };

// Opens the editor for the action; `titulo` titles the boxes of its trapped steps.
void abrirEditor(VistaLibro& p_Libro, AccionLibro p_Accion, const char* p_strTitulo,
                 const EditorDelLibro& p_Editor);
