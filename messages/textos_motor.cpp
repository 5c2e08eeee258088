// The engine's failure texts read from the message table of the local database.
#include "messages/textos_motor.h"

#include "platform/text.h"

std::function<std::string(long)> textosFalloMotor(const std::shared_ptr<db::Database>& p_Local,
                                                  const std::string& p_strIdioma) {
    // The source does not keep the database open: it reads it only while its owner does.
    std::weak_ptr<db::Database> local = p_Local;
    const bool euskera = text::ucase(text::trim(p_strIdioma)) == "E";
    return [local, euskera](long numero) -> std::string {
        auto bd = local.lock();
        if (!bd || !bd->isOpen() || numero < INT32_MIN || numero > INT32_MAX) return "";
        db::Recordset rs = bd->openRecordset(
            "SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = ? AND CODIGO = ?",
            db::positional(
                {Variant(std::string(GrupoTextosMotor)), Variant(static_cast<int32_t>(numero))}));
        if (rs.eof()) return "";
        return text::trim(rs.field(euskera ? "TXT_EUS" : "TXT_CAS").text);
    };
}
