// The message catalogue: messages by group, number and language, two groups held in memory
// and every other one read on demand through a first-in-first-out cache.
#pragma once

#include <memory>
#include <string>

#include "messages/cls_tabla_mensajes.h"
#include "platform/collection.h"
#include "platform/db.h"
#include "platform/variant.h"

class clsGestorMensajes : public Object {
public:
    static constexpr const char* ClassId = "1ADD124F-2CB5-4725-9DCC-38E7CD06C38A";
    static constexpr const char* ProgId = "KESTRO_MENSAJES.clsGestorMensajes";
    static constexpr long TamanoCache = 500;

    clsGestorMensajes();
    ~clsGestorMensajes() override;
    clsGestorMensajes(const clsGestorMensajes&) = delete;
    clsGestorMensajes& operator=(const clsGestorMensajes&) = delete;

    // Table and column names of the message table, used as they stand.
    std::string strCampoCas = "TXT_CAS";
    std::string strCampoEus = "TXT_EUS";
    std::string strCampoObjeto = "OBJETO";
    std::string strCampoCodigo = "CODIGO";
    std::string strTabla = "MENSAJES";

    // Opens the database (shared, read-only), loads both in-memory groups, empties the cache.
    Variant booInicializar(const std::string& p_strBaseDatos, const std::string& p_strTablaGlobal,
                           const std::string& p_strTablaLocal);
    // Loads another group into the local slot.
    bool booCargarTablaMensajes(const std::string& p_strNombre);
    // The message trimmed, from an in-memory group or on demand; "E" Basque, else Spanish.
    std::string strMensaje(const std::string& p_strObjeto, long p_lngCodigo,
                           const std::string& p_strIdioma);
    // The message trimmed, read on demand through the cache.
    std::string strMensajeInmediato(const std::string& p_strObjeto, long p_lngCodigo,
                                    const std::string& p_strIdioma);

private:
    bool booConectarServidorMensajes(const std::string& p_strBaseDatos);
    void DesconectarServidorMensajes();
    bool booCargarTabla(const std::string& p_strNombre, clsTablaMensajes& p_Tabla);
    std::string strObtenerDeCache(const std::string& p_strClave) const;
    void AgregarACache(const std::string& p_strClave, const std::string& p_strTexto);
    static std::string strClaveCache(const std::string& p_strObjeto, long p_lngCodigo,
                                     const std::string& p_strIdioma);
    db::Database& baseMensajes();

    db::DatabasePtr objBDMensajes;
    clsTablaMensajesPtr objTablaGlobal;
    clsTablaMensajesPtr objTablaLocal;
    std::unique_ptr<Collection> colCache;
};

using clsGestorMensajesPtr = std::shared_ptr<clsGestorMensajes>;
