// Deleting the selected invoice of a book with every later one of its series. One
// implementation for every book; each book gives its table.
#pragma once

class VistaLibro;

// What differs from book to book in a deletion.
struct DefinicionBorrado {
    const char* tabla;           // table of the write database ("EMITIDAS")
    const char* tipoFila;        // record type of the grid rows ("CABECERA_EMITIDAS")
    long pregunta;               // number of the question, group "PAN"
    const char* tituloPregunta;  // title of the question; null: the window's caption
    const char* tituloError;     // title of a run-time error's box ("BorrarFactura")
    // The series is the one series of received invoices (the first item of the code list
    // "SERIES", in Spanish) instead of the selected row's.
    bool serieDeRecibidas;
};

// The tables of the issued and the received book.
const DefinicionBorrado& borradoEmitidas();
const DefinicionBorrado& borradoRecibidas();

// The action of "Borrar_": after the book's question, deletes in one statement the invoices
// of the declarant, the fiscal year and the series whose number is not lower than the
// selected row's, in any month, annulled ones included; the grid then reloads. Nothing runs
// unless the four values were read; a statement that deletes nothing is told to the user.
void BorrarFacturas(VistaLibro& p_Libro, const DefinicionBorrado& p_Def);
