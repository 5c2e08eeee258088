// What the period row builders of the VAT books share: the months of a period, the run of a
// period's stored query, the look-up of a row's field and the adding of a row into totals.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"

namespace listado {

// First and last month of period p of a listing type; 0 and 0 for a period or type that
// has none. The type is compared exactly.
void mesesPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo,
                  int32_t& p_lngPrimero, int32_t& p_lngUltimo);

// Runs the stored query with the declarant's NIF, the fiscal year of p_Datos and the months
// of the period. False when it could not run (the storage interface has said why); the
// rows read are then not to be listed.
bool booConsultarPeriodo(const char* p_strConsulta, const std::string& p_strTipoListado,
                         int32_t p_lngPeriodo, const CollectionPtr& p_Datos,
                         Collection& p_colFilas);

// True when the row has a field of that name.
bool booExistePropiedad(const std::string& p_strCampo, const Collection& p_Fila);

// Adds into the totals instance every field of the row named like one of its properties
// (an empty text is 0). Failures show a box titled p_strTitulo; false after one, with what
// was added before it kept.
bool booSumarCampos(const char* p_strObjetoTotales, Collection& p_Fila, Collection& p_Totales,
                    const char* p_strTitulo);

}  // namespace listado
