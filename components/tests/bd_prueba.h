// Test helpers: temporary databases built from SQL files and a reader over them that answers
// as the storage interface does (positional rows of trimmed texts).
#pragma once

#include <string>
#include <vector>

#include "platform/db.h"
#include "platform/storage_iface.h"

namespace prueba {

// A fresh folder under the temporary path, removed with its files at destruction.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    const std::string& ruta() const { return ruta_; }
    std::string fichero(const std::string& nombre) const { return ruta_ + "/" + nombre; }

private:
    std::string ruta_;
};

std::string leerFichero(const std::string& ruta);
// The SQL files of a data folder ("local", "write"), in name order.
std::vector<std::string> ficherosSQL(const std::string& carpeta);
// A new database at `ruta` with each script applied in order (texts, not paths).
db::DatabasePtr crearBD(const std::string& ruta, const std::vector<std::string>& scripts);
// A new database from every SQL file of a data folder, then the extra scripts.
db::DatabasePtr crearBDDesdeDatos(const std::string& ruta, const std::string& carpeta,
                                  const std::vector<std::string>& extras = {});

class LectorBD : public IRecuperarDatos {
public:
    explicit LectorBD(db::DatabasePtr bd) : bd_(std::move(bd)) {}
    bool booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas, Collection& p_Opciones,
                           Collection& p_CamposOrdenacion, Collection& p_Datos) override;
    // Rows of any statement, positional and trimmed, as the storage interface gives them.
    static void filas(db::Recordset& rs, Collection& destino);

private:
    db::DatabasePtr bd_;
};

}  // namespace prueba
