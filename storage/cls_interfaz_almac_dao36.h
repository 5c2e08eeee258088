// The storage interface: one open database, action statements with duplicate-key detection,
// rows into collections, stored queries, code lists and the design check.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/collection.h"
#include "platform/db.h"
#include "platform/storage_iface.h"
#include "platform/variant.h"

class clsSGBD;

class clsInterfazAlmacDAO36 : public Object, public IRecuperarDatos {
public:
    static constexpr const char* ClassId = "BA69EBDA-5059-419E-8797-2189A928BEC0";
    static constexpr const char* ProgId = "KESTRO_BASEDATOS.clsInterfazAlmacDAO36";

    clsInterfazAlmacDAO36();
    ~clsInterfazAlmacDAO36() override;
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database of this interface (none until booConectar succeeds).
    db::DatabasePtr Dtb;

    // One action statement, wholly or not at all. A failure shows a box when
    // p_booMensajeError is True, for a duplicate key only when p_booMensajeSiDuplicado is too.
    bool booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError,
                        bool p_booMensajeSiDuplicado);
    // The same with the statement's values bound ("?" or ":NAME" placeholders).
    bool booEjecutarSQL(const std::string& p_strSQL, const db::Params& p_Parametros,
                        bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // The last execution failed on a duplicate key (error 3022).
    bool booClaveDuplicada() const;

    // Closes the current database and opens p_strBD; a shared opening that fails offers
    // Retry and Cancel, an exclusive one fails silently.
    bool booConectar(const std::string& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);

    // Loads one code list into p_Listas under p_strNombre upper-cased and trimmed: items
    // {CODIGO, DES_CAS, DES_EUS} keyed "K_" + code, in the order of p_strCampoOrden.
    Variant booAgregarLista(const std::string& p_strNombre, const std::string& p_strCampoCodigo,
                            bool p_booCodigoNumerico, const std::string& p_strCampoDesCas,
                            const std::string& p_strCampoDesEus,
                            const std::string& p_strCampoOrden, const std::string& p_strTabla,
                            Collection& p_Listas);

    // Rows of a statement into p_Datos (emptied first): trimmed texts by column position,
    // also keyed by column name when p_booIndexar is True.
    bool booRecuperarDatosSQL(const std::string& p_strSQL, Collection& p_Datos,
                              bool p_booIndexar = false);
    // The same with the statement's values bound.
    bool booRecuperarDatosSQL(const std::string& p_strSQL, const db::Params& p_Parametros,
                              Collection& p_Datos, bool p_booIndexar = false);

    // Rows of a stored query, each keyed by column name with untrimmed texts; parameters
    // are items {PARAMETRO, VALOR}.
    bool booObtenerDatosQuery(const std::string& p_strNombreQuery,
                              Collection& p_colParametrosQuery, Collection& p_colResultado);
    // The same rows handed one at a time to p_Fila while it returns true, so a large result
    // is never all held; what p_Fila raises reaches the caller.
    bool booRecorrerQuery(const std::string& p_strNombreQuery, Collection& p_colParametrosQuery,
                          const std::function<bool(Collection&)>& p_Fila);

    // Rows of a SELECT DISTINCT built from field, table, condition and order lists.
    bool booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas, Collection& p_Opciones,
                           Collection& p_CamposOrdenacion, Collection& p_Datos) override;

    void CerrarBD();

    // Checks a design list {TABLA, CAMPOS} against the database; consumes the list.
    Variant booValidarDiseñoBaseDatos(Collection& p_Diseño);

    // Rows of a statement keyed by upper-case column name, at most p_lngMaximo when > 0.
    bool booCargarColeccion(Collection& p_Col, const std::string& p_strSQL, long p_lngMaximo);
    bool booCargarColeccion(Collection& p_Col, const std::string& p_strSQL,
                            const db::Params& p_Parametros, long p_lngMaximo);

private:
    bool booCrearLista(Collection& p_Lista, const std::string& p_strCampoCodigo,
                       bool p_booCodigoNumerico, const std::string& p_strCampoDesCas,
                       const std::string& p_strCampoDesEus, const std::string& p_strCampoOrden,
                       const std::string& p_strTabla);
    // The condition of p_Opciones with its values in p_Parametros; p_booFallo is set when an
    // item could not be read. A number compared with an amount column of p_Tablas binds as
    // an amount.
    std::string strConstruirWhere(Collection& p_Opciones, const Collection& p_Tablas,
                                  db::Params& p_Parametros, bool& p_booFallo);

    std::unique_ptr<clsSGBD> sgbd_;
};

using clsInterfazAlmacDAO36Ptr = std::shared_ptr<clsInterfazAlmacDAO36>;
