// One message group held in memory: the Spanish and Basque texts of each message number.
#pragma once

#include <memory>
#include <string>

#include "platform/collection.h"
#include "platform/variant.h"

class clsTablaMensajes : public Object {
public:
    static constexpr const char* ClassId = "5D3FB38A-696C-478E-969E-FC7337A85393";
    static constexpr const char* ProgId = "KESTRO_MENSAJES.clsTablaMensajes";

    // The group's name.
    std::string strNombre;

    // Back to no name and no messages.
    Variant Inicializar();
    // Adds both texts of one number; False when either was already present.
    bool booAgregarMensaje(long p_lngIndice, const std::string& p_strMensaje_CAS,
                           const std::string& p_strMensaje_EUS);
    // The text as stored; "E" (after trimming, any case) selects Basque, anything else
    // Spanish. A missing number shows a box and gives "".
    std::string strMensaje(long p_lngIndice, const std::string& p_strIdioma);

private:
    static std::string strClaveMensaje(long p_lngIndice, const std::string& p_strIdioma);
    Collection colMensajes;
};

using clsTablaMensajesPtr = std::shared_ptr<clsTablaMensajes>;

// A message number written with at least six digits, the sign before them ("-000005").
std::string numeroSeisCifras(long numero);
