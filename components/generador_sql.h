// SQL statement builder: connection and table definitions read from the local database, the
// INSERT, UPDATE, DELETE and SELECT statements of object instances, always with bound values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/db.h"
#include "platform/storage_iface.h"
#include "platform/variant.h"

// One statement with its bound values. The statement collections of the builder hold these
// as Object items.
class SentenciaSQL : public Object {
public:
    SentenciaSQL(std::string sql, db::Params params, bool debeAfectarFila = false)
        : strSQL(std::move(sql)),
          Parametros(std::move(params)),
          booDebeAfectarFila(debeAfectarFila) {}
    std::string strSQL;
    db::Params Parametros;
    // An UPDATE or DELETE of one row: touching no row is a failure, not a success.
    bool booDebeAfectarFila;
};
using SentenciaSQLPtr = std::shared_ptr<SentenciaSQL>;

// The statement at a 1-based position of a statement collection (error 13 if it is no
// statement, error 5 if the position does not exist).
SentenciaSQLPtr sentenciaEn(const Collection& sentencias, long posicion);

// How a column is written and read back.
enum class TipoColumna { Texto, Entero, Importe, Fecha, Logico };

class clsGeneradorSQL : public Object {
public:
    static constexpr const char* ClassId = "9B700762-E06D-4E61-BD0B-FB5554E6173D";
    static constexpr const char* ProgId = "GeneradorSQL.clsGeneradorSQL";

    // Reads the definitions (tables SQL_CAMPOS, SQL_DISENO, SQL_CONEXIONES,
    // SQL_CONEXIONES_CAMPOS, SQL_CONEXIONES_PARAMETROS) through the local storage interface.
    // False, after a box titled "booCargarGeneradorSQL", when any of them cannot be read.
    bool booCargarGeneradorSQL(IRecuperarDatos& p_BDLocal);

    // The design the write database must have: items {TABLA, CAMPOS}, added to p_Diseno.
    void ObtenerDisenoBD(Collection& p_Diseno) const;

    // One statement into p_Sentencias (emptied first) for the instance p_Datos(p_strObjeto).
    // The object manager is accepted for the callers' sake; the types come from the values
    // of the instance and from the column definitions. Failures show a box titled with the
    // member's name and give False.
    bool booSQLInsertar(const std::string& p_strObjeto, Collection& p_Datos,
                        const ObjectPtr& p_GestorObjetos, Collection& p_Sentencias);
    bool booSQLActualizar(const std::string& p_strObjeto, Collection& p_Datos,
                          const ObjectPtr& p_GestorObjetos, Collection& p_Sentencias);
    bool booSQLEliminar(const std::string& p_strObjeto, Collection& p_Datos,
                        const ObjectPtr& p_GestorObjetos, Collection& p_Sentencias);

    // The SELECT of a named connection, its parameters taken from the instances.
    bool booSQLSeleccionar(const std::string& p_strConexion, Collection& p_Instancias,
                           const ObjectPtr& p_GestorObjetos, Collection& p_Sentencias);
    // The positional row read by that SELECT copied into the connection's instances, each
    // value converted to the type the property holds. Gives a Boolean variant.
    Variant booFilaAObjetos(const std::string& p_strConexion, Collection& p_Fila,
                            Collection& p_Instancias, const ObjectPtr& p_GestorObjetos);

    // For tests and tools: whether a connection or table is defined.
    bool booExisteConexion(const std::string& nombre) const;
    bool booExisteTabla(const std::string& nombre) const;

private:
    struct Columna {
        std::string campo;
        TipoColumna tipo = TipoColumna::Texto;
        bool clave = false;
        bool enlace = false;  // a reference to another row: 0 is stored as NULL
    };
    struct CampoConexion {
        std::string objeto;
        std::string propiedad;
        TipoColumna tipo = TipoColumna::Texto;
    };
    struct ParametroConexion {
        std::string parametro;
        std::string objeto;
        std::string propiedad;
        TipoColumna tipo = TipoColumna::Texto;
        bool enlace = false;
    };
    struct Conexion {
        std::string nombre;
        std::string sentencia;  // empty: the row of the table of the same name, by its key
        std::vector<CampoConexion> campos;
        std::vector<ParametroConexion> parametros;
    };
    struct Tabla {
        std::string nombre;
        std::vector<Columna> columnas;
    };

    const Tabla& tabla(const std::string& nombre) const;
    const Conexion& conexion(const std::string& nombre) const;
    SentenciaSQLPtr construir(char operacion, const std::string& objeto, Collection& datos) const;

    std::map<std::string, Tabla> tablas_;         // by folded name
    std::vector<std::string> ordenTablas_;        // names as defined, in order
    std::map<std::string, Conexion> conexiones_;  // by folded name
    std::vector<std::pair<std::string, std::vector<std::string>>> disenoExtra_;
};

// Value conversions shared by the builder and the screen manager.
namespace conversion {

TipoColumna tipoColumna(const std::string& codigo);  // "TEXTO", "ENTERO", "IMPORTE" ...
// The bound value of a property for a column of that kind (NULL for empty texts, for
// dates left blank and for links of 0). A date that cannot be read raises error 13.
Variant valorParaColumna(const Variant& valor, TipoColumna tipo, bool enlace);
// A database text converted to the type that `actual` holds (Currency, Long, Integer,
// Boolean, Double or String); dates of kind Fecha come back as "DD-MM-YYYY".
Variant valorDesdeBase(const std::string& texto, const Variant& actual, TipoColumna tipo);
// A date text, trimmed, read by the date validator's rules (Date::readDayFirst: separators
// "/", "-", "."; day first; its century of short years); a stored "YYYY-MM-DD" also read.
// nullopt when it is no date.
std::optional<Date> leerFecha(const std::string& texto);
// "DD-MM-YYYY".
std::string fechaPantalla(const Date& fecha);

}  // namespace conversion
