// What the period row builders of the VAT books share: the months of a period, the run of a
// period's stored query, the look-up of a row's field and the adding of rows into totals.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace listado
