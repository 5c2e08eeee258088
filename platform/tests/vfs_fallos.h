// Test helper: a file layer under the database engine that counts every call that changes a
// file (write, sync, truncate, delete) and can end the process at once at any one of them,
// as a kill would; it also records whether each delete was followed by a sync of its folder,
// the step that a power cut can undo.
#pragma once

#include <string>
#include <vector>

namespace vfs_fallos {

// Becomes the engine's default file layer (connections opened afterwards use it). At the
// change numbered `p_lngMorirEn` (from 1; 0 never) the process ends with `kCodigoMuerte`
// before the change is made.
void instalar(long p_lngMorirEn = 0);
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
