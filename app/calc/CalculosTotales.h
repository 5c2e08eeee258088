// Period totals of one book: the stored totals queries of the write database run for the
// declarant, year and months, their first row put into Datos("TOTALES") property by
// property. No screen; the totals window calls these.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"
#include "platform/currency.h"

// "TOTALES_EMITIDAS" assigned, "TOTALES_RECTIFICADAS" added.
bool booObtenerTotalesEmitidas(Collection& Datos, const std::string& p_strNIF,
                               int32_t p_lngEjercicio, int32_t p_lngPeriodoInicio,
                               int32_t p_lngPeriodoFin);
// "TOTALES_RECIBIDAS" assigned.
bool booObtenerTotalesRecibidas(Collection& Datos, const std::string& p_strNIF,
                                int32_t p_lngEjercicio, int32_t p_lngPeriodoInicio,
                                int32_t p_lngPeriodoFin);
// "SUMA_RTF_ANTERIORES" assigned, "SUMA_RTF_NORMALES_Y_RAPPELS" added.
bool booObtenerTotalesRectificadas(Collection& Datos, const std::string& p_strNIF,
                                   int32_t p_lngEjercicio, int32_t p_lngPeriodoInicio,
                                   int32_t p_lngPeriodoFin);

// Every property of TOTALES receives (or has added) its column of the result's first row,
// rounded to two decimals first. A result without a row is reported once and gives 0.
bool booAsignarValoresQueryEmi(Collection& Datos, Collection& p_colResultado);
bool booSumarValoresQueryRTF(Collection& Datos, Collection& p_colResultado);

// A database amount text ("." or "," as its decimal mark; only the last "." is one) as an
// amount rounded half away from zero to the decimals; "" gives 0.
Currency curBasAMem(const std::string& p_strValor, int32_t p_lngDecimales);
