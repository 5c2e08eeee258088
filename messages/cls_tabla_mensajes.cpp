// One message group held in memory.
#include "messages/cls_tabla_mensajes.h"

#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

// Holds a group's texts in one collection, two entries per message number, under keys built from
// number and language. Adding and looking up both build the key with strClaveMensaje, so they must
// keep sharing it. Numbers are padded to six digits with the sign in front, and longer ones keep
// all their digits.
std::string numeroSeisCifras(long numero) {
    std::string cifras = std::to_string(numero);
    bool negativo = numero < 0;
    // Cutting the sign from the text avoids negating the number, which would overflow for the
    // smallest long.
    if (negativo) cifras.erase(0, 1);
    return (negativo ? "-" : "") + text::zeroPad(cifras, 6);
}

std::string clsTablaMensajes::strClaveMensaje(long p_lngIndice, const std::string& p_strIdioma) {
    std::string idioma = text::ucase(text::trim(p_strIdioma));
    if (idioma != "E") idioma = "C";
    return "K_" + numeroSeisCifras(p_lngIndice) + "_" + idioma;
}

Variant clsTablaMensajes::Inicializar() {
    try {
        strNombre.clear();
        while (colMensajes.Count() > 0) colMensajes.Remove(1);
    } catch (...) {
    }
    return Variant();
}

bool clsTablaMensajes::booAgregarMensaje(long p_lngIndice, const std::string& p_strMensaje_CAS,
                                         const std::string& p_strMensaje_EUS) {
    bool ok = true;
    // Each language is added under its own handler, so a rejected Spanish text does not stop the
    // Basque one; a repeated number therefore shows two boxes.
    auto agregar = [&](const std::string& texto, const char* idioma) {
        try {
            colMensajes.Add(Variant(texto), strClaveMensaje(p_lngIndice, idioma));
        } catch (const VbError& e) {
            ui::MsgBox(e.description(), ui::OKOnly | ui::Information, "Agregar Mensaje");
            ok = false;
        } catch (const std::exception& e) {
            ui::MsgBox(e.what(), ui::OKOnly | ui::Information, "Agregar Mensaje");
            ok = false;
        }
    };
    agregar(p_strMensaje_CAS, "C");
    agregar(p_strMensaje_EUS, "E");
    return ok;
}

std::string clsTablaMensajes::strMensaje(long p_lngIndice, const std::string& p_strIdioma) {
    std::string clave = strClaveMensaje(p_lngIndice, p_strIdioma);
    if (colMensajes.Exists(clave)) return colMensajes.Item(clave).toString();
    // Quotes the language as received, not as folded for the key.
    ui::MsgBox("No se encuentra el mensaje número '" + std::to_string(p_lngIndice) + "':'"
                   + p_strIdioma + "' en la tabla '" + strNombre + "'",
               ui::OKOnly | ui::Exclamation, "Mensaje");
    return "";
}
