// SQL statement builder: definitions from the local database, statements with bound values.
#include "components/generador_sql.h"

#include <cctype>

#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// Turns rows of definition tables into maps of tables and connections, and builds from them
// parameterised INSERT, UPDATE, DELETE and SELECT statements for object instances held in
// collections. booCargarGeneradorSQL has to succeed first, since later lookups go to the maps it
// fills, keyed by trimmed, upper-cased name. Values leave through valorParaColumna, which goes by
// the column's kind, and come back through valorDesdeBase, which goes first by the type the
// property already holds. booFilaAObjetos counts on the column order that booSQLSeleccionar wrote.
// Inner helpers throw VbError; the members that report success catch it, show a box and give
// False.
std::string fold(const std::string& s) { return text::ucase(text::trim(s)); }

// Names of tables and columns come from our own definitions; still, only plain identifiers
// ever reach the SQL text.
const std::string& identificador(const std::string& nombre) {
    // "CLI_1" passes, while "CLI 1", "A.B" and an empty name raise error 5. The check is made at
    // load time because names cannot be bound like values: construir joins them into the SQL as
    // they are. The result is the argument's own reference, so with a temporary it must be copied
    // within the same expression, as the loader does.
    bool ok = !nombre.empty();
    // The unsigned char keeps bytes above 127 within the range std::isalnum accepts; a negative
    // char would be undefined behaviour.
    for (unsigned char c : nombre) {
        if (!(std::isalnum(c) || c == '_')) ok = false;
    }
    if (!ok) throw VbError(5, "Nombre no válido en la definición SQL: '" + nombre + "'");
    return nombre;
}

void mostrarError(const std::exception& e, const std::string& titulo) {
    ui::MsgBox(e.what(), ui::Information, titulo);
}

// Reads one definition table through the storage interface; rows are positional texts.
bool leerTabla(IRecuperarDatos& bd, const std::string& tablaNombre,
               const std::vector<std::string>& campos, const std::vector<std::string>& orden,
               Collection& filas) {
    // Row positions follow the order of campos, so celda(f, 3) in the loader is the third name
    // asked for. Inserting a name in the middle of a list shifts the indices used with it. No
    // options are passed.
    Collection colCampos, colTablas, colOpciones, colOrden;
    for (const auto& c : campos) colCampos.Add(Variant(c));
    colTablas.Add(Variant(tablaNombre));
    for (const auto& c : orden) colOrden.Add(Variant(c));
    return bd.booRecuperarDatos(colCampos, colTablas, colOpciones, colOrden, filas);
}

// The position is 1-based. Meant for names and codes; a connection's SQL text is read without it,
// so its blanks are kept.
std::string celda(const Collection& fila, long i) { return text::trim(fila.Item(i).toString()); }

// An empty cell, or one with another text, counts as false and raises no error.
bool marca(const std::string& s) {
    std::string f = fold(s);
    return f == "S" || f == "X";
}

// The pointer shares the instance with datos, so booFilaAObjetos can write through it and the
// caller sees the change.
CollectionPtr instancia(Collection& datos, const std::string& objeto) {
    if (!datos.Exists(objeto)) {
        throw VbError(5, "No existe el objeto '" + objeto + "' en la colección de datos");
    }
    return datos.Item(objeto).toCollection();
}

// The reference points into inst and holds only while that item stays there. objeto serves just
// the error text.
const Variant& propiedad(const Collection& inst, const std::string& objeto,
                         const std::string& prop) {
    if (!inst.Exists(prop)) {
        throw VbError(5, "No existe la propiedad '" + prop + "' en el objeto '" + objeto + "'");
    }
    return inst.Item(std::string_view(prop));
}

}  // namespace

SentenciaSQLPtr sentenciaEn(const Collection& sentencias, long posicion) {
    // The cast gives null for an object of another class, which becomes a type mismatch instead of
    // a null pointer in the caller's hands.
    auto s = std::dynamic_pointer_cast<SentenciaSQL>(sentencias.Item(posicion).toObject());
    if (!s) throw VbError(vberr::TypeMismatch, vbErrorText(vberr::TypeMismatch));
    return s;
}

namespace conversion {

// Codes are compared folded, so " lng " gives Entero. An unknown or empty code falls to Texto
// without an error, so a mistyped kind in the definitions shows up as text binding.
TipoColumna tipoColumna(const std::string& codigo) {
    std::string c = fold(codigo);
    if (c == "ENTERO" || c == "LNG") return TipoColumna::Entero;
    if (c == "IMPORTE" || c == "CUR") return TipoColumna::Importe;
    if (c == "FECHA") return TipoColumna::Fecha;
    if (c == "LOGICO" || c == "BOO") return TipoColumna::Logico;
    return TipoColumna::Texto;
}

// The dash positions tell the two forms apart: "2024-03-05" has them at indexes 4 and 7 and is
// read year first, while "05-03-2024" has a 3 at index 4 and goes to readDayFirst.
std::optional<Date> leerFecha(const std::string& texto) {
    std::string t = text::trim(texto);
    if (t.empty()) return std::nullopt;
    // A stored date, "YYYY-MM-DD"; every other text is read as the date validator reads it.
    if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
        auto partes = text::split(t, "-");
        // std::stoi throws on a text that is no number, so such parts are turned away first and
        // the caller gets nullopt.
        for (const auto& p : partes)
            if (!text::isDigits(p)) return std::nullopt;
        return Date::tryYMD(std::stoi(partes[0]), std::stoi(partes[1]), std::stoi(partes[2]));
    }
    return Date::readDayFirst(t);
}

// 5 March 2024 gives "05-03-2024", which leerFecha reads back day first, so a date copied from a
// row can be bound again.
std::string fechaPantalla(const Date& fecha) {
    return text::zeroPad(fecha.day(), 2) + "-" + text::zeroPad(fecha.month(), 2) + "-"
           + text::zeroPad(fecha.year(), 4);
}

// The column's kind chooses the form of the bound value; the property's own type only matters
// inside a case. enlace has an effect for Entero alone.
Variant valorParaColumna(const Variant& valor, TipoColumna tipo, bool enlace) {
    if (valor.isEmpty() || valor.isNull() || valor.isMissing()) return Variant::null();
    switch (tipo) {
    case TipoColumna::Texto: {
        // Only a truly empty text becomes NULL. One made of blanks is bound as it stands, whereas
        // the number and date kinds trim before testing.
        std::string s = valor.toString();
        if (s.empty()) return Variant::null();
        return Variant(s);
    }
    case TipoColumna::Entero: {
        if (valor.isString() && text::trim(valor.toString()).empty()) return Variant::null();
        int32_t n = valor.toLong();
        // With enlace a 0 means that no row is referred to and NULL is bound; without it 0 is an
        // ordinary number and stays 0.
        if (enlace && n == 0) return Variant::null();
        return Variant(n);
    }
    case TipoColumna::Importe:
        if (valor.isString() && text::trim(valor.toString()).empty()) return Variant::null();
        return Variant(valor.toCurrency());
    case TipoColumna::Fecha: {
        // A Date passes untouched, and a text such as "05-03-2024" is parsed, so that the
        // statement gets a Date value and not its screen form.
        if (valor.type() == VarType::Date) return valor;
        std::string s = text::trim(valor.toString());
        if (s.empty()) return Variant::null();
        auto f = leerFecha(s);
        if (!f) throw VbError(vberr::TypeMismatch, "La fecha '" + s + "' no es válida");
        return Variant(*f);
    }
    case TipoColumna::Logico:
        // A Boolean is stored as "S" or "N", which valorDesdeBase turns back into True or False. A
        // text property is bound unchanged.
        if (valor.type() == VarType::Boolean)
            return Variant(std::string(valor.toBool() ? "S" : "N"));
        {
            std::string s = valor.toString();
            if (s.empty()) return Variant::null();
            return Variant(s);
        }
    }
    return Variant::null();
}

Variant valorDesdeBase(const std::string& texto, const Variant& actual, TipoColumna tipo) {
    // The type the property holds wins over the column's kind: a Currency property stays Currency
    // even if its column is Texto. tipo is consulted only when none of these cases applies.
    switch (actual.type()) {
    case VarType::Currency: {
        // An empty text gives a zero of the same type here and in the number cases below, so the
        // property keeps its type for the next conversion.
        if (text::trim(texto).empty()) return Variant(Currency());
        auto c = Currency::parse(texto);
        if (!c) throw VbError(vberr::TypeMismatch, "Importe no válido: '" + texto + "'");
        return Variant(*c);
    }
    case VarType::Long:
        if (text::trim(texto).empty()) return Variant(int32_t(0));
        return Variant(Variant(texto).toLong());
    case VarType::Integer:
        if (text::trim(texto).empty()) return Variant(int16_t(0));
        return Variant(Variant(texto).toInteger());
    case VarType::Double:
        if (text::trim(texto).empty()) return Variant(0.0);
        return Variant(Variant(texto).toDouble());
    case VarType::Boolean: {
        // Wider than marca, and without an error: a text outside this list, an empty one included,
        // gives False.
        std::string f = fold(texto);
        return Variant(f == "S" || f == "X" || f == "SI" || f == "TRUE" || f == "-1" || f == "1");
    }
    default: break;
    }
    // "2024-03-05" comes back as "05-03-2024". A text that leerFecha refuses is handed on as it
    // was read.
    if (tipo == TipoColumna::Fecha) {
        auto f = leerFecha(texto);
        if (f) return Variant(fechaPantalla(*f));
    }
    return Variant(texto);
}

}  // namespace conversion

bool clsGeneradorSQL::booCargarGeneradorSQL(IRecuperarDatos& p_BDLocal) {
    try {
        // Emptied first, so that a second load does not mix old and new definitions. The fields
        // and parameters of connections live inside conexiones_ and go with them.
        tablas_.clear();
        ordenTablas_.clear();
        conexiones_.clear();
        disenoExtra_.clear();

        Collection filas;
        if (!leerTabla(p_BDLocal, "SQL_CAMPOS",
                       {"TABLA", "ORDEN", "CAMPO", "TIPO", "CLAVE", "ENLACE"}, {"TABLA", "ORDEN"},
                       filas)) {
            return false;
        }
        for (long i = 1; i <= filas.Count(); ++i) {
            Collection& f = *filas.collectionAt(i);
            std::string nombre = celda(f, 1);
            // try_emplace keeps an existing entry, so the rows of one table gather under one key.
            // The first row's spelling becomes the name used in the SQL; later rows only add
            // columns.
            auto [it, nueva] = tablas_.try_emplace(fold(nombre));
            if (nueva) {
                it->second.nombre = identificador(nombre);
                ordenTablas_.push_back(nombre);
            }
            Columna c;
            c.campo = identificador(celda(f, 3));
            c.tipo = conversion::tipoColumna(celda(f, 4));
            c.clave = marca(celda(f, 5));
            c.enlace = marca(celda(f, 6));
            // Row order is kept, because it sets the order of the placeholders and of the SELECT
            // list.
            it->second.columnas.push_back(c);
        }

        Collection diseno;
        if (!leerTabla(p_BDLocal, "SQL_DISENO", {"TABLA", "ORDEN", "CAMPO"}, {"TABLA", "ORDEN"},
                       diseno)) {
            return false;
        }
        for (long i = 1; i <= diseno.Count(); ++i) {
            Collection& f = *diseno.collectionAt(i);
            std::string nombre = celda(f, 1);
            // Only the last entry is compared, so this depends on the rows being sorted by TABLA:
            // A, A, B gives two entries, but A, B, A would give three.
            if (disenoExtra_.empty() || fold(disenoExtra_.back().first) != fold(nombre)) {
                disenoExtra_.emplace_back(nombre, std::vector<std::string>{});
            }
            disenoExtra_.back().second.push_back(celda(f, 3));
        }

        Collection conex;
        if (!leerTabla(p_BDLocal, "SQL_CONEXIONES", {"CONEXION", "SENTENCIA"}, {"CONEXION"},
                       conex)) {
            return false;
        }
        for (long i = 1; i <= conex.Count(); ++i) {
            Collection& f = *conex.collectionAt(i);
            Conexion c;
            c.nombre = celda(f, 1);
            c.sentencia = f.Item(2).toString();
            // A repeated name replaces the earlier connection. Connections have to be in the map
            // before their fields and parameters are read, as both look them up and raise error 5
            // if absent.
            conexiones_[fold(c.nombre)] = c;
        }

        Collection campos;
        if (!leerTabla(p_BDLocal, "SQL_CONEXIONES_CAMPOS",
                       {"CONEXION", "ORDEN", "OBJETO", "PROPIEDAD", "TIPO"}, {"CONEXION", "ORDEN"},
                       campos)) {
            return false;
        }
        for (long i = 1; i <= campos.Count(); ++i) {
            Collection& f = *campos.collectionAt(i);
            auto it = conexiones_.find(fold(celda(f, 1)));
            if (it == conexiones_.end()) {
                throw VbError(5, "Campo de una conexión no definida: '" + celda(f, 1) + "'");
            }
            // The order of these entries is the position of each value in the row that
            // booFilaAObjetos receives.
            it->second.campos.push_back(
                {celda(f, 3), celda(f, 4), conversion::tipoColumna(celda(f, 5))});
        }

        Collection params;
        if (!leerTabla(p_BDLocal, "SQL_CONEXIONES_PARAMETROS",
                       {"CONEXION", "PARAMETRO", "OBJETO", "PROPIEDAD", "TIPO", "ENLACE"},
                       {"CONEXION", "PARAMETRO"}, params)) {
            return false;
        }
        for (long i = 1; i <= params.Count(); ++i) {
            Collection& f = *params.collectionAt(i);
            auto it = conexiones_.find(fold(celda(f, 1)));
            if (it == conexiones_.end()) {
                throw VbError(5, "Parámetro de una conexión no definida: '" + celda(f, 1) + "'");
            }
            // The name is bound together with its value, and must be a plain identifier: one
            // written as ":ID" stops the load.
            it->second.parametros.push_back({identificador(celda(f, 2)), celda(f, 3), celda(f, 4),
                                             conversion::tipoColumna(celda(f, 5)),
                                             marca(celda(f, 6))});
        }

        // A connection without a statement of its own reads its table by key.
        for (auto& [k, c] : conexiones_) {
            // k is already folded in the same way as the keys of tablas_, so it can be looked up
            // directly.
            if (text::trim(c.sentencia).empty() && !tablas_.count(k)) {
                throw VbError(5, "La conexión '" + c.nombre + "' no tiene sentencia ni tabla");
            }
        }
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "booCargarGeneradorSQL");
        return false;
    }
}

void clsGeneradorSQL::ObtenerDisenoBD(Collection& p_Diseno) const {
    // p_Diseno is added to, not emptied. Tables with column definitions come first, then the extra
    // design ones; a table present in both gives two items.
    auto agregar = [&](const std::string& nombre, const std::vector<std::string>& campos) {
        auto item = Collection::create();
        auto colCampos = Collection::create();
        for (const auto& c : campos) colCampos->Add(Variant(c));
        item->Add(Variant(nombre), "TABLA");
        item->Add(Variant(colCampos), "CAMPOS");
        p_Diseno.Add(Variant(item));
    };
    for (const auto& nombre : ordenTablas_) {
        std::vector<std::string> campos;
        // at() finds its entry because the loader adds a name to ordenTablas_ only along with its
        // map entry.
        for (const auto& c : tablas_.at(fold(nombre)).columnas) campos.push_back(c.campo);
        agregar(nombre, campos);
    }
    for (const auto& [nombre, campos] : disenoExtra_) agregar(nombre, campos);
}

bool clsGeneradorSQL::booExisteConexion(const std::string& nombre) const {
    return conexiones_.count(fold(nombre)) > 0;
}

bool clsGeneradorSQL::booExisteTabla(const std::string& nombre) const {
    return tablas_.count(fold(nombre)) > 0;
}

const clsGeneradorSQL::Tabla& clsGeneradorSQL::tabla(const std::string& nombre) const {
    // The reference returned here, like that of conexion, points into the map and is good until
    // the next load.
    auto it = tablas_.find(fold(nombre));
    if (it == tablas_.end()) {
        throw VbError(5, "No existe la definición de la tabla '" + nombre + "'");
    }
    return it->second;
}

const clsGeneradorSQL::Conexion& clsGeneradorSQL::conexion(const std::string& nombre) const {
    auto it = conexiones_.find(fold(nombre));
    if (it == conexiones_.end()) {
        throw VbError(5, "No existe la conexión '" + nombre + "'");
    }
    return it->second;
}

// 'I' inserts, 'U' updates and another letter deletes. For table T with key ID and columns NOM and
// IMP, 'U' gives "UPDATE T SET NOM = ?, IMP = ? WHERE ID = ?" with the values of NOM, IMP and ID
// in that order.
SentenciaSQLPtr clsGeneradorSQL::construir(char operacion, const std::string& objeto,
                                           Collection& datos) const {
    const Tabla& t = tabla(objeto);
    CollectionPtr inst = instancia(datos, objeto);
    auto valor = [&](const Columna& c) {
        return conversion::valorParaColumna(propiedad(*inst, objeto, c.campo), c.tipo, c.enlace);
    };
    db::Params params;
    std::string sql;
    std::string donde;
    // Key values wait in their own list, since their marks come after those of SET even when the
    // key is the first column.
    db::Params paramsDonde;
    for (const auto& c : t.columnas) {
        if (!c.clave) continue;
        donde += (donde.empty() ? " WHERE " : " AND ") + c.campo + " = ?";
        paramsDonde.push_back({"", valor(c)});
    }
    // Without a WHERE the statement would touch the whole table, so a table with no key column is
    // refused.
    if (operacion != 'I' && donde.empty()) {
        throw VbError(5, "La tabla '" + t.nombre + "' no tiene clave");
    }
    if (operacion == 'I') {
        std::string cols, marcas;
        for (const auto& c : t.columnas) {
            cols += (cols.empty() ? "" : ", ") + c.campo;
            marcas += marcas.empty() ? "?" : ", ?";
            params.push_back({"", valor(c)});
        }
        sql = "INSERT INTO " + t.nombre + " (" + cols + ") VALUES (" + marcas + ")";
        return std::make_shared<SentenciaSQL>(sql, params, false);
    }
    if (operacion == 'U') {
        std::string sets;
        for (const auto& c : t.columnas) {
            if (c.clave) continue;
            sets += (sets.empty() ? "" : ", ") + c.campo + " = ?";
            params.push_back({"", valor(c)});
        }
        if (sets.empty()) throw VbError(5, "La tabla '" + t.nombre + "' sólo tiene clave");
        sql = "UPDATE " + t.nombre + " SET " + sets + donde;
    } else {
        sql = "DELETE FROM " + t.nombre + donde;
    }
    // The marks are positional, so the key values must be appended after the SET values.
    params.insert(params.end(), paramsDonde.begin(), paramsDonde.end());
    return std::make_shared<SentenciaSQL>(sql, params, true);
}

bool clsGeneradorSQL::booSQLInsertar(const std::string& p_strObjeto, Collection& p_Datos,
                                     const ObjectPtr&, Collection& p_Sentencias) {
    try {
        // Cleared before building, so after a failure the collection is empty and holds no
        // statement from an earlier call. The same goes for the three members below.
        p_Sentencias.Clear();
        p_Sentencias.Add(Variant(ObjectPtr(construir('I', p_strObjeto, p_Datos))));
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "booSQLInsertar");
        return false;
    }
}

bool clsGeneradorSQL::booSQLActualizar(const std::string& p_strObjeto, Collection& p_Datos,
                                       const ObjectPtr&, Collection& p_Sentencias) {
    try {
        p_Sentencias.Clear();
        // The WHERE takes the key as the instance holds it now, so changing a key property
        // beforehand addresses another row.
        p_Sentencias.Add(Variant(ObjectPtr(construir('U', p_strObjeto, p_Datos))));
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "booSQLActualizar");
        return false;
    }
}

bool clsGeneradorSQL::booSQLEliminar(const std::string& p_strObjeto, Collection& p_Datos,
                                     const ObjectPtr&, Collection& p_Sentencias) {
    try {
        p_Sentencias.Clear();
        // Only key values are read here, so the instance needs no other property; an insert needs
        // one for each column.
        p_Sentencias.Add(Variant(ObjectPtr(construir('D', p_strObjeto, p_Datos))));
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "booSQLEliminar");
        return false;
    }
}

bool clsGeneradorSQL::booSQLSeleccionar(const std::string& p_strConexion, Collection& p_Instancias,
                                        const ObjectPtr&, Collection& p_Sentencias) {
    try {
        p_Sentencias.Clear();
        const Conexion& c = conexion(p_strConexion);
        db::Params params;
        std::string sql;
        if (text::trim(c.sentencia).empty()) {
            // The connection's name serves as table name and as object name, so the instance must
            // be stored under it.
            const Tabla& t = tabla(c.nombre);
            CollectionPtr inst = instancia(p_Instancias, c.nombre);
            std::string cols, donde;
            for (const auto& col : t.columnas) {
                cols += (cols.empty() ? "" : ", ") + col.campo;
                if (col.clave) {
                    donde += (donde.empty() ? " WHERE " : " AND ") + col.campo + " = ?";
                    // One pass is enough, unlike in construir, because the only marks of this
                    // statement are those of the WHERE.
                    params.push_back(
                        {"", conversion::valorParaColumna(propiedad(*inst, c.nombre, col.campo),
                                                          col.tipo, col.enlace)});
                }
            }
            if (donde.empty()) throw VbError(5, "La tabla '" + t.nombre + "' no tiene clave");
            sql = "SELECT " + cols + " FROM " + t.nombre + donde;
        } else {
            sql = c.sentencia;
            // Each parameter names its own object, so one statement can take values from several
            // instances.
            for (const auto& p : c.parametros) {
                CollectionPtr inst = instancia(p_Instancias, p.objeto);
                params.push_back(
                    {p.parametro, conversion::valorParaColumna(
                                      propiedad(*inst, p.objeto, p.propiedad), p.tipo, p.enlace)});
            }
        }
        p_Sentencias.Add(Variant(ObjectPtr(std::make_shared<SentenciaSQL>(sql, params))));
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "booSQLSeleccionar");
        return false;
    }
}

Variant clsGeneradorSQL::booFilaAObjetos(const std::string& p_strConexion, Collection& p_Fila,
                                         Collection& p_Instancias, const ObjectPtr&) {
    try {
        const Conexion& c = conexion(p_strConexion);
        std::vector<CampoConexion> campos = c.campos;
        // Must be the same test as in booSQLSeleccionar, as it decides which column list the row's
        // positions refer to.
        if (text::trim(c.sentencia).empty()) {
            campos.clear();
            for (const auto& col : tabla(c.nombre).columnas) {
                campos.push_back({c.nombre, col.campo, col.tipo});
            }
        }
        // Fewer values than fields is an error; extra values at the end of the row are ignored.
        if (static_cast<long>(campos.size()) > p_Fila.Count()) {
            throw VbError(vberr::SubscriptRange,
                          "La fila de la conexión '" + c.nombre + "' tiene menos campos");
        }
        // Convert everything first, so a bad value leaves the instances as they were.
        std::vector<std::pair<CollectionPtr, Variant>> nuevos;
        for (size_t i = 0; i < campos.size(); ++i) {
            const auto& cc = campos[i];
            CollectionPtr inst = instancia(p_Instancias, cc.objeto);
            // The present value is needed only for its type, which decides the conversion.
            const Variant& actual = propiedad(*inst, cc.objeto, cc.propiedad);
            std::string t = p_Fila.Item(static_cast<long>(i + 1)).toString();
            nuevos.emplace_back(inst, conversion::valorDesdeBase(t, actual, cc.tipo));
        }
        for (size_t i = 0; i < campos.size(); ++i) {
            nuevos[i].first->Item(std::string_view(campos[i].propiedad)) = nuevos[i].second;
        }
        return Variant(true);
    } catch (const std::exception& e) {
        mostrarError(e, "booFilaAObjetos");
        return Variant(false);
    }
}
