// Procedure modules of the database-access library: loading a statement's rows keyed by
// upper-case column name, and emptying a collection.
#pragma once

#include <string>

#include "platform/collection.h"
#include "platform/db.h"

// Rows of p_strSQL (bound with p_Parametros) into p_Col, emptied first, each row keyed by its
// column names trimmed and upper-cased, values untrimmed; at most p_lngMaximo rows when it
// is greater than 0.
bool booBAS_CargarColeccion(db::Database* p_Dtb, Collection& p_Col, const std::string& p_strSQL,
                            long p_lngMaximo, const db::Params& p_Parametros = {});

// Removes every item, ignoring failures; no collection at all is nothing to do.
void VaciarColeccion(Collection* p_Col);
