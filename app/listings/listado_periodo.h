// What the period row builders of the VAT books share: the months of a period, the run of a
// period's stored query, the look-up of a row's field and the adding of rows into totals.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/trampa.h"
#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "platform/collection.h"
#include "platform/currency.h"

namespace listado {

// First and last month of period p of a listing type; 0 and 0 for a period or type that
// has none. The type is compared exactly.
void mesesPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo, int32_t& p_lngPrimero,
                  int32_t& p_lngUltimo);

// Runs the stored query with the declarant's NIF, the fiscal year of p_Datos and the months
// of the period, handing its rows one at a time to p_Fila while it returns true. False when
// it could not run or failed part-way (the storage interface has said why); the rows read
// are then not to be listed.
bool booConsultarPeriodo(const char* p_strConsulta, const std::string& p_strTipoListado,
                         int32_t p_lngPeriodo, const CollectionPtr& p_Datos,
                         const std::function<bool(Collection&)>& p_Fila);

// True when the row has a field of that name.
bool booExistePropiedad(const std::string& p_strCampo, const Collection& p_Fila);

// The layout of a builder's lines: the columns it fills, in its order.
std::shared_ptr<const DisenoLinea> diseno(const char* p_strObjetoLinea,
                                          const std::vector<const char*>& p_Columnas);

// A period's totals while its rows are read: the amounts of the totals instance are read
// once, added in memory row by row, and written back when the rows have been read, so a
// query that fails part-way adds nothing.
class SumaTotales {
public:
    SumaTotales(const char* p_strObjetoTotales, Collection& p_Totales);
    // The record type's properties and the instance's amounts, read on the first call.
    void leer();
    const std::vector<std::string>& propiedades() const { return propiedades_; }
    Currency& suma(size_t p_intPropiedad) { return sumas_.at(p_intPropiedad); }
    // Adds every field of the row named like one of the properties (an empty text is 0).
    // Failures show a box titled p_strTitulo; false after one, with what was added before
    // it kept.
    bool booSumarCampos(Collection& p_Fila, CamposFila& p_Campos, const char* p_strTitulo);
    // Writes the sums into the instance (nothing when no row was added).
    void volcar();

private:
    const char* objeto_;
    Collection& totales_;
    std::vector<std::string> propiedades_;
    std::vector<Currency> sumas_;
    bool leidas_ = false;
};

// What the three period row builders share: the run of a period over its stored query,
// the loops that add a section's lines, the blank line, and the state of a run.
class FilasPeriodo {
public:
    std::string strIdioma;

    virtual ~FilasPeriodo() = default;

    // Appends the period's lines to the listing and adds into the totals, reading the rows
    // one at a time, as the query gives them; after a failure no further row is listed or
    // added. False when a step failed; a stored query that could not run, or failed
    // part-way, lists and adds nothing.
    bool booObtenerLstPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo,
                              const CollectionPtr& p_Datos, Collection& p_colObjTotalesPeriodo,
                              Collection& p_colListado);
    bool booConsultaFallida() const { return booConsultaFallida_; }

    // The record types, the stored query and the cells of a builder.
    struct Definicion {
        const char* strObjetoLinea;
        const char* strObjetoTotales;
        const char* strConsulta;
        std::vector<const char*> columnas;
    };

protected:
    // The definition of builder T, whose cells are p_Columnas.
    template <class T, size_t N> static Definicion de(const char* const (&p_Columnas)[N]) {
        return {T::strObjetoLinea,
                T::strObjetoTotales,
                T::strConsulta,
                {std::begin(p_Columnas), std::end(p_Columnas)}};
    }
    // Builds the line of a slot: (slot, first line of its part, present, line).
    using Constructor = std::function<bool(int16_t, bool, bool&, LineaListado&)>;

    explicit FilasPeriodo(Definicion p_Def) : def_(std::move(p_Def)) {}

    // The hooks of a row: a step of its own before it is listed, its lines, and for a row
    // not annulled its amounts (by default every field named like a total).
    virtual void prepararFila(Collection&) {}
    virtual bool booListarFila(Collection& p_Fila, const CollectionPtr& p_Datos,
                               Collection& p_colListado) = 0;
    virtual bool booSumarFila(Collection& p_Fila, SumaTotales& p_Suma);

    // Adds the present lines of slots 1 to p_intUltimo; p_booPrimeraLinea stays true while
    // none is added.
    void anadirTramos(trampa::Pasos& p_Pasos, int16_t p_intUltimo, const Constructor& p_Construir,
                      bool& p_booPrimeraLinea, bool& p_booFallo, Collection& p_colListado);
    // Adds the line that closes a part: slot 0's identification when p_booIdentificar and
    // nothing failed, else a blank line.
    void anadirCierre(trampa::Pasos& p_Pasos, bool p_booIdentificar,
                      const Constructor& p_Construir, bool& p_booFallo, Collection& p_colListado);
    // A field's text, read as a step of p_Pasos; empty for no field.
    std::string campo(trampa::Pasos& p_Pasos, Collection& p_Fila, const char* p_strCampo);
    // The cells an invoice's line starts with: on its first line the fields p_Identificacion,
    // then the annulment of an annulled invoice (first line only) or the slot's description.
    void celdasIniciales(trampa::Pasos& p_Pasos, Collection& p_Fila, bool p_booPrimeraLinea,
                         const std::vector<const char*>& p_Identificacion,
                         const char* p_strDescripcion, std::string* p_Celdas);
    // A line of empty cells, one per column.
    bool booLineaBlanco(LineaListado& p_Linea);

    const Definicion def_;
    std::shared_ptr<const DisenoLinea> diseno_;  // the cells, in filling order
    CamposFila campos_;                          // of the run's rows
    size_t celdas_ = 0;
    bool booConsultaFallida_ = false;
};

}  // namespace listado
