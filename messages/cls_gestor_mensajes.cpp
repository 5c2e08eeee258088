// The message catalogue over its own read-only connection to the message database.
#include "messages/cls_gestor_mensajes.h"

#include <cstdint>
#include <optional>

#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// Serves message texts from two groups held in memory and reads the other groups from the database
// through a cache. booInicializar must run first: it opens the connection, loads the global and
// local groups, then empties the cache. strMensaje normalises group and language, compares the
// group with the two loaded names and falls back to strMensajeInmediato. Errors are turned into a
// message box, or passed over in silence, and the caller gets false or an empty text.
std::string descripcionActual() {
    try {
        // Rethrows the exception being handled to sort it by type; with none in flight this would
        // end the program.
        throw;
    } catch (const VbError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Error desconocido";
    }
}

// Must be called from a catch block, since the text comes from the exception in flight.
void avisar(const std::string& titulo) {
    ui::MsgBox(descripcionActual(), ui::OKOnly | ui::Information, titulo);
}

std::string normalizado(const std::string& s) { return text::ucase(text::trim(s)); }

// Names cannot be bound to a "?" like values, so they go into the SQL text in brackets.
std::string ident(const std::string& nombre) { return "[" + nombre + "]"; }

// A column's value that must not be null.
const std::string& valorNoNulo(const db::FieldValue& f) {
    // A null raises instead of passing for an empty text: a group load skips that row, an
    // on-demand read shows its box.
    if (f.isNull) vbRaise(vberr::InvalidUseOfNull);
    return f.text;
}

}  // namespace

// Both tables exist from the start with empty names, so strMensaje can compare names before
// booInicializar has run.
clsGestorMensajes::clsGestorMensajes()
    : objTablaGlobal(std::make_shared<clsTablaMensajes>()),
      objTablaLocal(std::make_shared<clsTablaMensajes>()),
      colCache(std::make_unique<Collection>()) {}

clsGestorMensajes::~clsGestorMensajes() {
    objTablaGlobal.reset();
    objTablaLocal.reset();
    colCache.reset();
    DesconectarServidorMensajes();
}

db::Database& clsGestorMensajes::baseMensajes() {
    // A closed connection keeps its pointer, so both the pointer and its open state are tested.
    if (!objBDMensajes || !objBDMensajes->isOpen()) vbRaise(vberr::ObjectRequired);
    return *objBDMensajes;
}

void clsGestorMensajes::DesconectarServidorMensajes() {
    try {
        if (objBDMensajes) objBDMensajes->close();
    } catch (...) {
    }
}

bool clsGestorMensajes::booConectarServidorMensajes(const std::string& p_strBaseDatos) {
    // The old connection is closed before the new one is tried, so a failed open leaves no usable
    // database.
    DesconectarServidorMensajes();
    try {
        objBDMensajes = db::Database::open(p_strBaseDatos, false, true);
        return true;
    } catch (...) {
        avisar("Conectar Servidor de Mensajes");
        return false;
    }
}

bool clsGestorMensajes::booCargarTabla(const std::string& p_strNombre, clsTablaMensajes& p_Tabla) {
    std::string nombre = normalizado(p_strNombre);
    p_Tabla.Inicializar();
    // Set after Inicializar, which clears the name, and in normalised form, because strMensaje
    // compares it with a normalised group.
    p_Tabla.strNombre = nombre;
    std::optional<db::Recordset> rs;
    try {
        rs.emplace(baseMensajes().openRecordset(
            "SELECT * FROM " + ident(strTabla) + " WHERE " + ident(strCampoObjeto) + " = ?",
            db::positional({Variant(nombre)})));
    } catch (...) {
        avisar("Cargar Tabla");
        return false;
    }
    bool ok = true;
    try {
        while (!rs->eof()) {
            // Each row has its own handler: a bad row shows a box and makes the result false,
            // while the rows after it still load.
            try {
                long numero = Variant(valorNoNulo(rs->field(strCampoCodigo))).toLong();
                std::string cas = valorNoNulo(rs->field(strCampoCas));
                std::string eus = valorNoNulo(rs->field(strCampoEus));
                if (!p_Tabla.booAgregarMensaje(numero, cas, eus)) ok = false;
            } catch (...) {
                avisar("Cargar Tabla");
                ok = false;
            }
            // Outside the row's handler, so a row that failed is passed as well; otherwise the
            // loop would stay on it.
            rs->moveNext();
        }
        rs->close();
    } catch (...) {
        avisar("Cargar Tabla");
        ok = false;
    }
    return ok;
}

Variant clsGestorMensajes::booInicializar(const std::string& p_strBaseDatos,
                                          const std::string& p_strTablaGlobal,
                                          const std::string& p_strTablaLocal) {
    try {
        std::string global = normalizado(p_strTablaGlobal);
        std::string local = normalizado(p_strTablaLocal);
        // The first failing step ends the work. The cache is emptied after all three succeed, so
        // texts cached earlier survive a failed call.
        if (!booConectarServidorMensajes(p_strBaseDatos)) return Variant(false);
        if (!booCargarTabla(global, *objTablaGlobal)) return Variant(false);
        if (!booCargarTabla(local, *objTablaLocal)) return Variant(false);
        while (colCache->Count() > 0) colCache->Remove(1);
        return Variant(true);
    } catch (...) {
        avisar("Inicializar gestor Mensajes");
        return Variant(false);
    }
}

bool clsGestorMensajes::booCargarTablaMensajes(const std::string& p_strNombre) {
    try {
        std::string nombre = normalizado(p_strNombre);
        if (nombre.empty()) return false;
        // The group already in the local slot is not read again, so later changes in the database
        // do not show.
        if (nombre == objTablaLocal->strNombre) return true;
        return booCargarTabla(nombre, *objTablaLocal);
    } catch (...) {
        return false;
    }
}

std::string clsGestorMensajes::strMensaje(const std::string& p_strObjeto, long p_lngCodigo,
                                          const std::string& p_strIdioma) {
    try {
        std::string grupo = normalizado(p_strObjeto);
        std::string idioma = normalizado(p_strIdioma);
        // Folding to "E" or "C" here lets "X", "" and "c" share one cache entry.
        if (idioma != "E") idioma = "C";
        std::string texto;
        // The global slot is asked first, so it answers when both slots hold the same group.
        if (grupo == objTablaGlobal->strNombre)
            texto = objTablaGlobal->strMensaje(p_lngCodigo, idioma);
        else if (grupo == objTablaLocal->strNombre)
            texto = objTablaLocal->strMensaje(p_lngCodigo, idioma);
        else
            texto = strMensajeInmediato(grupo, p_lngCodigo, idioma);
        return text::trim(texto);
    } catch (...) {
        avisar("Obtener Mensaje");
        return "";
    }
}

std::string clsGestorMensajes::strClaveCache(const std::string& p_strObjeto, long p_lngCodigo,
                                             const std::string& p_strIdioma) {
    // Group "err", number 5 and language "e" give "ERR_000005_E".
    return normalizado(normalizado(p_strObjeto) + "_" + numeroSeisCifras(p_lngCodigo) + "_"
                       + normalizado(p_strIdioma));
}

std::string clsGestorMensajes::strObtenerDeCache(const std::string& p_strClave) const {
    try {
        if (colCache->Exists(p_strClave)) return text::trim(colCache->Item(p_strClave).toString());
    } catch (...) {
    }
    // Empty means not cached; this is unambiguous because blank texts are not added to the cache.
    return "";
}

void clsGestorMensajes::AgregarACache(const std::string& p_strClave,
                                      const std::string& p_strTexto) {
    try {
        std::string texto = text::trim(p_strTexto);
        // At 500 entries the oldest, at position 1, makes room for the new one. Lookups do not
        // reorder entries, so age counts and not use.
        if (colCache->Count() == TamanoCache) colCache->Remove(1);
        colCache->Add(Variant(texto), p_strClave);
    } catch (...) {
    }
}

std::string clsGestorMensajes::strMensajeInmediato(const std::string& p_strObjeto,
                                                   long p_lngCodigo,
                                                   const std::string& p_strIdioma) {
    try {
        std::string grupo = normalizado(p_strObjeto);
        std::string idioma = normalizado(p_strIdioma);
        std::string clave = strClaveCache(grupo, p_lngCodigo, idioma);
        std::string texto = strObtenerDeCache(clave);
        if (!texto.empty()) return texto;

        // The number is bound as 32 bits, so 2147483648 raises an overflow here instead of being
        // cut to another message's number.
        if (p_lngCodigo < INT32_MIN || p_lngCodigo > INT32_MAX) vbRaise(vberr::Overflow);
        db::Recordset rs = baseMensajes().openRecordset(
            "SELECT * FROM " + ident(strTabla) + " WHERE " + ident(strCampoObjeto) + " = ? AND "
                + ident(strCampoCodigo) + " = ?",
            db::positional({Variant(grupo), Variant(static_cast<int32_t>(p_lngCodigo))}));
        // No row leaves the text empty without a box, unlike a null column, which raises.
        if (rs.recordCount() > 0)
            texto = valorNoNulo(rs.field(idioma == "E" ? strCampoEus : strCampoCas));
        rs.close();
        texto = text::trim(texto);
        // Blank results stay out of the cache, so a text added to the database later is found at
        // the next request.
        if (!texto.empty()) AgregarACache(clave, texto);
        return texto;
    } catch (...) {
        avisar("Mensaje Inmediato");
        return "";
    }
}
