// The rename of the rectifying series over both databases in one commit: the caption of the
// series in the local database's list and the series of the declarant's rectifications in
// the write database, both renamed or neither, whatever stops the program meanwhile.
#pragma once

#include <string>

#include "platform/db.h"

// What the rename did when it did not fail.
enum class ResultadoRenombrar {
    Renombrada,     // both files changed
    SinFilaEnLista  // the list has no row for the series: nothing was written
};

// Runs on the write database's connection with the local database at `p_strRutaLocal`
// attached, in one transaction. A failure raises the engine's error after rolling back, so
// that neither file keeps a change.
ResultadoRenombrar RenombrarSerieRectificadas(db::Database& p_Escritura,
                                              const std::string& p_strRutaLocal,
                                              const std::string& p_strSerie,
                                              const std::string& p_strNif);
