// Test helpers: temporary databases and a storage-like reader over them.
#include "components/tests/bd_prueba.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/collection.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace prueba {

// Gives tests a temporary folder, databases built from SQL scripts and a reader that returns query
// rows as collections of trimmed text. The folder lasts as long as its object: the constructor
// creates it and the destructor removes it with its contents. A data folder's scripts run in path
// order, followed by any extra ones.
CarpetaTemporal::CarpetaTemporal() {
    std::string plantilla = (fs::temp_directory_path() / "kestro_cmpXXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable copy ending in a null.
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    ruta_ = mkdtemp(buf.data());
}

CarpetaTemporal::~CarpetaTemporal() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(ruta_, ec);
}

std::string leerFichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> ficherosSQL(const std::string& carpeta) {
    std::vector<std::string> r;
    fs::path dir = fs::path(KESTRO_DATA_DIR) / carpeta;
    // A missing folder gives an empty list; iterating over it would throw.
    if (!fs::exists(dir)) return r;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == ".sql") r.push_back(e.path().string());
    }
    // Directory order is unspecified. Sorting compares text, so "10.sql" runs before "2.sql".
    std::sort(r.begin(), r.end());
    return r;
}

db::DatabasePtr crearBD(const std::string& ruta, const std::vector<std::string>& scripts) {
    auto bd = db::Database::create(ruta);
    for (const auto& s : scripts) bd->executeScript(s);
    return bd;
}

db::DatabasePtr crearBDDesdeDatos(const std::string& ruta, const std::string& carpeta,
                                  const std::vector<std::string>& extras) {
    std::vector<std::string> scripts;
    for (const auto& f : ficherosSQL(carpeta)) scripts.push_back(leerFichero(f));
    // The extras go last, so they can rely on what the folder's scripts created.
    scripts.insert(scripts.end(), extras.begin(), extras.end());
    return crearBD(ruta, scripts);
}

void LectorBD::filas(db::Recordset& rs, Collection& destino) {
    while (!rs.eof()) {
        auto fila = Collection::create();
        // Values are added without a key, in select order: field 0 becomes item 1.
        for (int i = 0; i < rs.fieldCount(); ++i) fila->Add(Variant(text::trim(rs.field(i).text)));
        destino.Add(Variant(fila));
        rs.moveNext();
    }
}

bool LectorBD::booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas, Collection&,
                                 Collection& p_CamposOrdenacion, Collection& p_Datos) {
    p_Datos.Clear();
    auto lista = [](const Collection& c) {
        std::string s;
        for (long i = 1; i <= c.Count(); ++i) s += (i > 1 ? ", " : "") + c.textAt(i);
        return s;
    };
    std::string sql = "SELECT DISTINCT " + lista(p_Campos) + " FROM " + lista(p_Tablas);
    if (p_CamposOrdenacion.Count() > 0) sql += " ORDER BY " + lista(p_CamposOrdenacion);
    // A failure while reading also gives false, and rows already added stay in p_Datos.
    try {
        auto rs = bd_->openRecordset(sql);
        filas(rs, p_Datos);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace prueba
