// Test helper: a counting, killing file layer over the engine's default one.
#include "platform/tests/vfs_fallos.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace vfs_fallos {

namespace {

// Puts a layer between SQLite and its default VFS: each open file is a Fichero that forwards its
// calls to the real file stored behind it in the same block. Writes, truncates, syncs and deletes
// pass through cambio before they are forwarded, and there they are counted, end the process or
// get an error code. The settings and counters are globals shared by every connection. instalar
// comes first, because it fills the tables and clears the settings; fallarEn and negarApertura
// must then run before the files they target are opened, since names are matched in abrir.
sqlite3_vfs* real = nullptr;
sqlite3_vfs capa{};
sqlite3_io_methods metodos{};
long morirEn = 0;
long vistos = 0;
std::string finalFallo;
long fallarEnCambio = 0;
long cambiosMarcados = 0;
int codigoFallo = SQLITE_OK;
std::string finalNegado;
std::vector<Borrado> lista;

// SQLite allocates szOsFile bytes per file and sees only base, so base must stay the first member
// for the casts in de and marcado to hold.
struct Fichero {
    sqlite3_file base;  // our methods
    sqlite3_file* dentro;
    bool marcado;  // its changes are counted for fallarEn
};

bool terminaEn(const char* nombre, const std::string& final) {
    std::string n = nombre ? nombre : "";
    // An empty ending matches nothing, which is how a cleared finalFallo or finalNegado switches
    // its rule off.
    return !final.empty() && n.size() >= final.size()
           && n.compare(n.size() - final.size(), final.size(), final) == 0;
}

// SQLITE_OK when the change goes on.
int cambio(bool contado = false) {
    ++vistos;
    // _exit runs no destructors or exit handlers, so SQLite gets no chance to tidy its files. With
    // morirEn at 3, two changes are forwarded and the third never reaches the real file.
    if (morirEn > 0 && vistos == morirEn) _exit(kCodigoMuerte);
    // The counter is at least 1 when compared, so a fallarEnCambio of 0 never matches. Equality,
    // not >=, lets the changes after the failed one through.
    if (contado && ++cambiosMarcados == fallarEnCambio) return codigoFallo;
    return SQLITE_OK;
}

sqlite3_file* de(sqlite3_file* f) { return reinterpret_cast<Fichero*>(f)->dentro; }
bool marcado(sqlite3_file* f) { return reinterpret_cast<Fichero*>(f)->marcado; }

int cerrar(sqlite3_file* f) {
    // A real file without methods was never opened, so there is nothing to close.
    int rc = de(f)->pMethods ? de(f)->pMethods->xClose(de(f)) : SQLITE_OK;
    return rc;
}
int leer(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return de(f)->pMethods->xRead(de(f), b, n, o);
}
int escribir(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (int rc = cambio(marcado(f))) return rc;
    return de(f)->pMethods->xWrite(de(f), b, n, o);
}
int truncar(sqlite3_file* f, sqlite3_int64 n) {
    if (int rc = cambio(marcado(f))) return rc;
    return de(f)->pMethods->xTruncate(de(f), n);
}
int sincronizar(sqlite3_file* f, int flags) {
    if (int rc = cambio(marcado(f))) return rc;
    return de(f)->pMethods->xSync(de(f), flags);
}
int tamano(sqlite3_file* f, sqlite3_int64* n) { return de(f)->pMethods->xFileSize(de(f), n); }
int bloquear(sqlite3_file* f, int l) { return de(f)->pMethods->xLock(de(f), l); }
int desbloquear(sqlite3_file* f, int l) { return de(f)->pMethods->xUnlock(de(f), l); }
int reservado(sqlite3_file* f, int* r) { return de(f)->pMethods->xCheckReservedLock(de(f), r); }
int control(sqlite3_file* f, int op, void* a) {
    return de(f)->pMethods->xFileControl(de(f), op, a);
}
int sector(sqlite3_file* f) { return de(f)->pMethods->xSectorSize(de(f)); }
int caracteristicas(sqlite3_file* f) {
    // No shared memory is offered: the files stay in rollback-journal mode.
    return de(f)->pMethods->xDeviceCharacteristics(de(f));
}

int abrir(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int flags, int* salida) {
    auto* mio = reinterpret_cast<Fichero*>(f);
    // The real file's record starts right after this one, in the extra room that instalar adds to
    // szOsFile.
    mio->dentro = reinterpret_cast<sqlite3_file*>(mio + 1);
    std::memset(mio->dentro, 0, static_cast<size_t>(real->szOsFile));
    mio->marcado = terminaEn(nombre, finalFallo);
    if (terminaEn(nombre, finalNegado)) {
        // SQLite calls xClose after a failed open when pMethods is set; null tells it there is no
        // file to close.
        mio->base.pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    int rc = real->xOpen(real, nombre, mio->dentro, flags, salida);
    // Follows what the real open left behind, even on failure, so that xClose is called exactly
    // when the real file needs it.
    mio->base.pMethods = mio->dentro->pMethods ? &metodos : nullptr;
    return rc;
}
int borrar(sqlite3_vfs*, const char* nombre, int sincronizarCarpeta) {
    // Deletes count towards morirEn and cambios, but not towards the numbering used by fallarEn.
    if (int rc = cambio()) return rc;
    // Recorded before the real delete runs, so a delete that then fails is in the list too.
    lista.push_back({nombre, sincronizarCarpeta != 0});
    return real->xDelete(real, nombre, sincronizarCarpeta);
}
int acceso(sqlite3_vfs*, const char* n, int f, int* r) { return real->xAccess(real, n, f, r); }
int nombreCompleto(sqlite3_vfs*, const char* n, int t, char* s) {
    return real->xFullPathname(real, n, t, s);
}
int azar(sqlite3_vfs*, int n, char* s) { return real->xRandomness(real, n, s); }
int dormir(sqlite3_vfs*, int m) { return real->xSleep(real, m); }
int ahora(sqlite3_vfs*, double* t) { return real->xCurrentTime(real, t); }
int ultimoError(sqlite3_vfs*, int n, char* s) { return real->xGetLastError(real, n, s); }

}  // namespace

void instalar(long p_lngMorirEn) {
    // Looked up once only: with this layer already the default, a second lookup would return capa
    // itself and every call would forward to itself without end.
    if (!real) {
        real = sqlite3_vfs_find(nullptr);
        // Version 1 has no shared-memory methods, which SQLite needs for ordinary write-ahead
        // logging.
        metodos.iVersion = 1;
        metodos.xClose = cerrar;
        metodos.xRead = leer;
        metodos.xWrite = escribir;
        metodos.xTruncate = truncar;
        metodos.xSync = sincronizar;
        metodos.xFileSize = tamano;
        metodos.xLock = bloquear;
        metodos.xUnlock = desbloquear;
        metodos.xCheckReservedLock = reservado;
        metodos.xFileControl = control;
        metodos.xSectorSize = sector;
        metodos.xDeviceCharacteristics = caracteristicas;
        capa.iVersion = 1;
        capa.szOsFile = static_cast<int>(sizeof(Fichero)) + real->szOsFile;
        capa.mxPathname = real->mxPathname;
        capa.zName = "vfs_fallos";
        capa.xOpen = abrir;
        capa.xDelete = borrar;
        capa.xAccess = acceso;
        capa.xFullPathname = nombreCompleto;
        capa.xDlOpen = real->xDlOpen;
        capa.xDlError = real->xDlError;
        capa.xDlSym = real->xDlSym;
        capa.xDlClose = real->xDlClose;
        capa.xRandomness = azar;
        capa.xSleep = dormir;
        capa.xCurrentTime = ahora;
        capa.xGetLastError = ultimoError;
    }
    // From here on runs at every call, so each instalar starts a test with zero counts and no
    // failure rule.
    morirEn = p_lngMorirEn;
    vistos = 0;
    finalFallo.clear();
    fallarEnCambio = 0;
    cambiosMarcados = 0;
    codigoFallo = SQLITE_OK;
    finalNegado.clear();
    lista.clear();
    sqlite3_vfs_register(&capa, 1);
}

void quitar() {
    // real stays set afterwards, so a later instalar reuses the tables and only registers the
    // layer again.
    if (!real) return;
    sqlite3_vfs_unregister(&capa);
    sqlite3_vfs_register(real, 1);
}

void fallarEn(const std::string& p_strFinal, long p_lngCambio, int p_intCodigo) {
    finalFallo = p_strFinal;
    cambiosMarcados = 0;
    fallarEnCambio = p_lngCambio;
    codigoFallo = p_intCodigo;
}

void negarApertura(const std::string& p_strFinal) { finalNegado = p_strFinal; }

long cambios() { return vistos; }

std::vector<Borrado> borrados() { return lista; }

}  // namespace vfs_fallos
