// Test helper: a file layer under the database engine that counts every call that changes a
// file (write, sync, truncate, delete) and can end the process at once at any one of them,
// as a kill would, or fail it as a full disk would; it also records whether each delete was followed by a sync of its folder,
// the step that a power cut can undo.
#pragma once

#include <string>
#include <vector>

namespace vfs_fallos {

// Becomes the engine's default file layer (connections opened afterwards use it). At the
// change numbered `p_lngMorirEn` (from 1; 0 never) the process ends with `kCodigoMuerte`
// before the change is made.
void instalar(long p_lngMorirEn = 0);
// After instalar: of the changes (write, sync, truncate) to files whose name ends with
// `p_strFinal`, the one numbered `p_lngCambio` (from 1) is not made and fails with
// `p_intCodigo` (SQLITE_FULL for a full disk); the changes after it go through.
void fallarEn(const std::string& p_strFinal, long p_lngCambio, int p_intCodigo);
// After instalar: opening a file whose name ends with `p_strFinal` fails, as in a folder that
// takes no new file.
void negarApertura(const std::string& p_strFinal);
// The engine's own file layer is the default again.
void quitar();

constexpr int kCodigoMuerte = 77;

long cambios();  // changes seen since instalar
struct Borrado {
    std::string fichero;
    bool carpetaSincronizada;
};
std::vector<Borrado> borrados();

}  // namespace vfs_fallos
