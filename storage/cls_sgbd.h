// The library's private engine wrapper: opens databases, reads record sets into row
// collections, executes action statements, runs stored queries and checks a design.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/db.h"

class clsSGBD {
public:
    // True when the last execution failed on a duplicate value of a unique or primary key.
    bool booClaveDuplicada() const { return lngNumeroError == db::ErrDuplicateKey; }

    // Rows into p_Datos (emptied first). With p_strSQL empty the statement is a SELECT built
    // from the lists and the condition, whose values are p_Parametros; otherwise p_strSQL
    // is run with p_Parametros. An empty field list is filled with the statement's columns.
    bool booRecuperarDatos_Extendida(db::Database* p_Dtb, Collection& p_Campos,
                                     Collection& p_Tablas, const std::string& p_strCondicion,
                                     Collection& p_CamposOrdenacion, Collection& p_Datos,
                                     const std::string& p_strSQL, bool p_booIndexar,
                                     const db::Params& p_Parametros = {});
    bool booRecuperarDatos(db::Database* p_Dtb, Collection& p_Campos, Collection& p_Tablas,
                           const std::string& p_strCondicion, Collection& p_CamposOrdenacion,
                           Collection& p_Datos, const std::string& p_strSQL,
                           const db::Params& p_Parametros = {});

    std::string strConstruirSELECT(const Collection& p_Campos, const Collection& p_Tablas,
                                   const std::string& p_strCondicion,
                                   const Collection& p_CamposOrdenacion);

    // The current record into p_Valores (emptied first), one value per requested name,
    // each read by the column position the name has in the record set.
    bool booObtenerValores_Extendida(const db::Recordset& p_Rs, Collection& p_Campos,
                                     Collection& p_Valores, bool p_booIndexar);
    bool booObtenerValores(const db::Recordset& p_Rs, Collection& p_Campos, Collection& p_Valores);

    bool booConsulta(db::Database* p_Dtb, std::string p_strSQL, std::optional<db::Recordset>& p_Rs,
                     const db::Params& p_Parametros = {});

    Variant booAbrirBaseDatos(db::DatabasePtr& p_Dtb, std::string p_strNombre, bool p_booExclusivo,
                              bool p_booSoloLectura, bool p_booSilencioso);

    bool booValidarDiseñoBaseDatos(db::Database* p_Dtb, Collection& p_Diseño);

    bool booEjecutarSQL(std::string p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                        db::Database* p_Dtb, const db::Params& p_Parametros = {});

    Variant booObtenerDatosQuery(db::Database* p_Dtb, const std::string& p_strNombreQuery,
                                 Collection& p_colParametrosQuery, Collection& p_colResultado);
    // The rows of a stored query handed in order to p_Fila while it returns true, one row in
    // memory at a time (the same collection, keyed by field name, overwritten for each row).
    // A failure of the engine is shown as booObtenerDatosQuery shows it and gives false; what
    // p_Fila raises reaches the caller.
    bool booRecorrerQuery(db::Database* p_Dtb, const std::string& p_strNombreQuery,
                          Collection& p_colParametrosQuery,
                          const std::function<bool(Collection&)>& p_Fila);

private:
    // The values of one record taken at the given column positions, into p_Valores
    // (emptied first), keyed by name with p_booIndexar.
    bool leerFila(const db::Recordset& p_Rs, const std::vector<std::string>& p_Nombres,
                  const std::vector<int>& p_Posiciones, Collection& p_Valores, bool p_booIndexar);
    // The same values, unkeyed, into an empty vector that becomes one row collection.
    bool leerFila(const db::Recordset& p_Rs, const std::vector<std::string>& p_Nombres,
                  const std::vector<int>& p_Posiciones, std::vector<Variant>& p_Valores);
    std::string strListaCampos(const Collection& p_Col);
    bool booComprobarDiseñoTabla(db::Database* p_Dtb, const Variant& p_Item);

    std::string strTextoError;
    long lngNumeroError = 0;
    std::string strCelda_;  // the text of one field that is no stored text, reused
};

// Number and description of the exception being handled (inside a catch block).
struct FalloCapturado {
    long numero;
    std::string descripcion;
};
FalloCapturado falloActual();
// Raises "Object required" when a member is called without an open database.
db::Database& baseAbierta(db::Database* p_Dtb);
