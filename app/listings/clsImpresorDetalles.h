// The printing half of the whole-year detail listings: page header, column headings and one
// printed line per listing line, with a new page only in front of an invoice's first line.
// The three books print alike; what differs is given by LibroDetalle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/date.h"

// What one book's detail listing prints differently.
struct LibroDetalle {
    std::string strObjetoLinea;   // record type of a listing line
    std::string strColumnaClave;  // cell filled only on an invoice's first line
    int32_t lngLimiteLineas;      // new page before an invoice once more lines than this
    long lngTitulo;               // "LST" message of the listing's title
    std::string strSeparadorNIF;  // blanks between the declarant's NIF and name
    // Columns never cut: a text longer than its column goes on under itself, on the
    // invoice's next lines where that column is blank, or on lines of its own after them.
    std::vector<std::string> enteras;
};

class ListadoEnDisco;

class clsImpresorDetalles {
public:
    explicit clsImpresorDetalles(LibroDetalle p_Libro);
    virtual ~clsImpresorDetalles() = default;

    // Set by the caller before building: the book window's instances and language code.
    CollectionPtr Datos;
    std::string strIdioma;
    // The clock that the page headers read (tests set a fixed one).
    std::function<Date()> fechaHora;

    // Prints the whole listing from the first page's header on and leaves the job open;
    // the caller sets the orientation before and ends the document after. False when any
    // step failed; printing goes on to the last line in any case.
    bool booImprimirListadoDetalles(Collection& p_colListado);
    // The same from a spooled listing.
    bool booImprimirListadoDetalles(ListadoEnDisco& p_Listado);

    // A line or a new page did not reach the printer during this object's printing.
    bool booFalloImpresora() const { return booFalloImpresora_; }
    int16_t intPagina() const { return intPagina_; }
    const LibroDetalle& libro() const { return libro_; }

private:
    // One of the two: the lines of a collection, or of a spool.
    bool imprimirLineas(Collection* p_colListado, ListadoEnDisco* p_Listado);
    bool booGenerarNuevaPagina();
    bool booImprimirCabeceraGeneral();
    bool booImprimirCabeceraDetalles();
    // Prints one line; a line that the printer refuses is remembered for the caller.
    bool imprimir(bool p_booNegrita, const std::string& p_strTexto, long p_lngTamano);

    LibroDetalle libro_;
    int16_t intPagina_ = 0;
    bool booFalloImpresora_ = false;
};
