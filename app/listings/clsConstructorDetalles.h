// The building half of the whole-year detail listings of the three books: one stored query
// of the write database, one line per rate slot of an invoice whose line total is not zero,
// a blank line after each part of the invoice. What differs between the books is data.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/listings/LineaListado.h"
#include "app/listings/clsImpresorDetalles.h"
#include "app/listings/listado_en_disco.h"
#include "platform/collection.h"

// An identifying cell: filled from the row's field on the invoice's first line only.
struct CeldaIdentificadora {
    const char* columna;
    const char* campo;
    bool booRecortar;  // blanks around the field's text removed
};

// The fields of one rate slot; nullptr leaves the cell empty. A rate is the fixed text, or,
// for the N.V. rate, the row's own text of the named field followed by "%".
struct TramoDetalle {
    const char* descripcion;
    const char* base;
    const char* tipo;
    const char* campoTipo;
    const char* cuota;
    const char* baseRE;
    const char* tipoRE;
    const char* campoTipoRE;
    const char* cuotaRE;
    const char* total;
};

// One part of an invoice (the received book has two): its slots, then a blank line.
struct ParteDetalle {
    const char* strPaso;  // name of its line builder, the title of its error box
    long lngEtiqueta;     // "LST" message put on each of its lines; 0 for none
    std::vector<TramoDetalle> tramos;
};

struct DefinicionDetalle {
    LibroDetalle impresion;
    const char* strConsulta;
    std::vector<CeldaIdentificadora> identificacion;
    const char* strColumnaEtiqueta;  // column of the part's label; nullptr for none
    std::vector<ParteDetalle> partes;
    bool booTipoSoloConBase;  // a rate text only beside a non-zero base
};

class clsConstructorDetalles : public clsImpresorDetalles {
public:
    // The definition outlives the object (the books keep theirs for the program's life).
    explicit clsConstructorDetalles(const DefinicionDetalle& p_Definicion);

    // Appends the lines of every invoice of the declarant's year to the listing. True when
    // no step failed, also for a year without invoices; False after any failure, a failed
    // run of the stored query included (its rows are then not listed at all).
    bool booObtenerListadoDetalles(Collection& p_colListado);
    // The same into a spool (the print command's way, whatever the year's size).
    bool booObtenerListadoDetalles(DestinoLineas& p_Listado);

private:
    // Lists the query's rows as they are read, while no row has failed; a query that fails
    // sets p_booConsultaFallida and leaves none of its rows listed.
    bool booProcesarFacturas(Collection& p_colParametros, DestinoLineas& p_colListado,
                             bool& p_booConsultaFallida);
    bool booInsertarFilasListado(Collection& p_Fila, DestinoLineas& p_colListado);
    bool booObtenerLineaDetalle(const ParteDetalle& p_Parte, int16_t p_intTramo,
                                Collection& p_Fila, bool p_booPrimeraLinea,
                                bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booInsertarLineaBlanco(LineaListado& p_Linea);

    const DefinicionDetalle& def_;
    // The counters of the line's columns, read once per build.
    std::shared_ptr<const DisenoLinea> diseno_;
};
