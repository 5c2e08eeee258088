// The issued book's actions that open the issued-invoice editor: new invoice, modify (also
// the grid's double click) and copy, with the reload and re-selection that follow a save.
#pragma once

#include <string>

#include "platform/collection.h"

class QWidget;

// What the actions need of the issued book window.
class LibroEmitidas {
public:
    virtual ~LibroEmitidas() = default;
    virtual QWidget& ventanaLibro() = 0;
    // The book's shared Datos (taken back after a modification or a copy).
    virtual CollectionPtr& datosLibro() = 0;
    virtual std::string idiomaLibro() const = 0;
    // Of the book's grid helper: rows, selected row (from 1) and item n of colFilas.
    virtual long lngNumFilas() = 0;
    virtual long lngFilaSeleccionada() = 0;
    virtual CollectionPtr filaLibro(long p_lngFila) = 0;
    // The grid reload; with re-selection it selects the invoice Datos holds under "EMITIDAS".
    virtual void CargarGridDeclaracion(bool p_booMantenerSeleccion) = 0;
    // Hiding the book while the editor is open and showing it again afterwards.
    virtual void ocultarLibro();
    virtual void mostrarLibro();
};

// Cmd(7) "Nueva_".
void NuevaFactura(LibroEmitidas& p_Libro);
// Cmd(6) "Modificar_" and the grid's double click.
void ModificarFactura(LibroEmitidas& p_Libro);
// Cmd(8) "Copia De..._".
void NuevaFacturaEmitidaDeCopia(LibroEmitidas& p_Libro);
