// The engine wrapper of the database-access library. Every member traps its own failures,
// reports them in a box with its fixed title and answers False.
#include "storage/cls_sgbd.h"

#include <memory>
#include <utility>

#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

constexpr int kCajaInfo = ui::OKOnly | ui::Information;

void avisar(const std::string& texto, const std::string& titulo) {
    ui::MsgBox(texto, kCajaInfo, titulo);
}

// A field's text as a view: of the engine's own text, or of the caller's reused buffer for
// any other value. Valid until the next field is read.
std::string_view textoCelda(const db::Cell& c, std::string& buffer) {
    // Text cells are viewed where they lie, without filling the buffer. Dates are excluded even
    // when stored as text, because their text has to be produced by appendText.
    if (c.storage() == db::Cell::Storage::Text && !c.isDate()) return c.textView();
    // clear drops the previous field's text, as appendText adds to what is there. The returned
    // view points into buffer, so the next call that uses the buffer overwrites it.
    buffer.clear();
    c.appendText(buffer);
    return buffer;
}

// The same with its blanks removed.
std::string_view textoRecortado(const db::Cell& c, std::string& buffer) {
    return text::trimView(textoCelda(c, buffer));
}

// The fields of the current record at the given positions, each trimmed text handed in
// order to poner(view, i). A failure shows its box naming the field being read.
template <class Poner>
bool leerCampos(const db::Recordset& p_Rs, const std::vector<std::string>& p_Nombres,
                const std::vector<int>& p_Posiciones, std::string& buffer, Poner&& poner) {
    // Declared outside the try so that the handler knows which field was being read.
    size_t i = 0;
    try {
        for (; i < p_Nombres.size(); ++i) {
            // A negative position marks a name that was not found among the columns. Raising here,
            // and not when positions are looked up, lets the box name the missing field.
            if (p_Posiciones[i] < 0)
                throw db::DbError(db::ErrItemNotFound, db::errorText(db::ErrItemNotFound));
            // poner has to use the view before it returns, since reading the next cell may
            // overwrite the text behind it.
            poner(textoRecortado(p_Rs.cell(p_Posiciones[i]), buffer), i);
        }
        return true;
    } catch (...) {
        std::string campo = i < p_Nombres.size() ? p_Nombres[i] : std::string();
        avisar(falloActual().descripcion, "booObtenerValores '" + campo + "'");
        return false;
    }
}

// The text of a field into a row's value, reusing the value's own text when it has one.
void ponerTexto(Variant& destino, const db::Cell& c, std::string& buffer) {
    std::string_view v = textoCelda(c, buffer);
    if (SmallText* s = destino.get<SmallText>())
        s->assign(v);
    else
        destino = Variant(v);
}

}  // namespace

// Rethrows the exception being handled to find its type, so it may be called only inside a catch
// block; with no active exception, throw ends the program. VbError is tried first because it
// carries its own number, while other exceptions get db::ErrGeneric.
FalloCapturado falloActual() {
    try {
        throw;
    } catch (const VbError& e) {
        return {e.number(), e.description()};
    } catch (const std::exception& e) {
        return {db::ErrGeneric, e.what()};
    } catch (...) {
        return {db::ErrGeneric, "Error desconocido"};
    }
}

db::Database& baseAbierta(db::Database* p_Dtb) {
    // A null pointer and a closed database raise the same error, so callers inside a try handle
    // both as an ordinary failure and need no test of their own.
    if (p_Dtb == nullptr || !p_Dtb->isOpen()) vbRaise(vberr::ObjectRequired);
    return *p_Dtb;
}

bool clsSGBD::booRecuperarDatos(db::Database* p_Dtb, Collection& p_Campos, Collection& p_Tablas,
                                const std::string& p_strCondicion, Collection& p_CamposOrdenacion,
                                Collection& p_Datos, const std::string& p_strSQL,
                                const db::Params& p_Parametros) {
    try {
        return booRecuperarDatos_Extendida(p_Dtb, p_Campos, p_Tablas, p_strCondicion,
                                           p_CamposOrdenacion, p_Datos, p_strSQL, false,
                                           p_Parametros);
    } catch (...) {
        return false;
    }
}

bool clsSGBD::booRecuperarDatos_Extendida(db::Database* p_Dtb, Collection& p_Campos,
                                          Collection& p_Tablas, const std::string& p_strCondicion,
                                          Collection& p_CamposOrdenacion, Collection& p_Datos,
                                          const std::string& p_strSQL, bool p_booIndexar,
                                          const db::Params& p_Parametros) {
    bool ok = true;
    try {
        // Old rows go before anything can fail, so a statement that cannot be built or opened
        // leaves p_Datos empty.
        p_Datos.Clear();
        std::string sql = p_strSQL;
        // A statement built here has exactly the requested columns, in their order.
        bool columnasComoCampos = false;
        // A statement given by the caller wins over the field, table, condition and order lists;
        // those are used only when it is empty.
        if (sql.empty()) {
            sql = strConstruirSELECT(p_Campos, p_Tablas, p_strCondicion, p_CamposOrdenacion);
            if (sql.empty()) return false;
            columnasComoCampos = true;
        }
        std::optional<db::Recordset> rs;
        // booConsulta has already shown its box, so this leaves without another.
        if (!booConsulta(p_Dtb, sql, rs, p_Parametros)) return false;

        std::vector<std::string> nombres;
        std::vector<int> posiciones;
        bool preparado = false;
        while (!rs->eof()) {
            // Positions are worked out once, at the first record. An empty result therefore
            // returns True without looking up the requested columns, and leaves p_Campos as it
            // was.
            if (!preparado) {
                if (p_Campos.Count() == 0) {
                    // With no fields requested, every column is taken and its name is added to the
                    // caller's p_Campos. Passing the same collection to a later call would then
                    // request these names.
                    for (int i = 0; i < rs->fieldCount(); ++i) p_Campos.Add(rs->fieldName(i));
                    columnasComoCampos = true;
                }
                for (long i = 1; i <= p_Campos.Count(); ++i) {
                    nombres.push_back(p_Campos.textAt(i));
                    // Columns are taken by position, so two output columns of the same name
                    // each give their own value.
                    posiciones.push_back(columnasComoCampos ? static_cast<int>(i - 1)
                                                            : rs->fieldIndex(nombres.back()));
                }
                preparado = true;
            }
            CollectionPtr valores;
            if (p_booIndexar) {
                valores = Collection::create();
                // A field that cannot be read ends the whole load; the rows already in p_Datos
                // stay there and the answer is False.
                if (!leerFila(*rs, nombres, posiciones, *valores, true)) {
                    ok = false;
                    break;
                }
            } else {
                // A positional row is made from its values in one go.
                std::vector<Variant> fila;
                if (!leerFila(*rs, nombres, posiciones, fila)) {
                    ok = false;
                    break;
                }
                // Positional rows carry no keys, so two columns of the same name can both be kept;
                // in the indexed form a repeated name cannot be added as a key and fails the row.
                valores = Collection::create(std::move(fila));
            }
            p_Datos.Add(Variant(std::move(valores)));
            rs->moveNext();
        }
        rs->close();
    } catch (...) {
        avisar(falloActual().descripcion, "booRecuperarDatos");
        ok = false;
    }
    return ok;
}

std::string clsSGBD::strListaCampos(const Collection& p_Col) {
    std::string lista;
    try {
        // Brackets let names hold blanks or reserved words: the items A and B give "[A],[B]". An
        // empty collection gives empty text.
        for (long i = 1; i <= p_Col.Count(); ++i) {
            if (i > 1) lista += ",";
            lista += "[" + p_Col.textAt(i) + "]";
        }
    } catch (...) {
        avisar(falloActual().descripcion, "Lista Campos");
    }
    return lista;
}

std::string clsSGBD::strConstruirSELECT(const Collection& p_Campos, const Collection& p_Tablas,
                                        const std::string& p_strCondicion,
                                        const Collection& p_CamposOrdenacion) {
    try {
        std::string campos = strListaCampos(p_Campos);
        std::string tablas = "FROM " + strListaCampos(p_Tablas);
        std::string condicion;
        // The condition is joined as it comes, so its "?" marks must match the parameters passed
        // along with the statement. One made only of blanks counts as none.
        if (!text::trim(p_strCondicion).empty()) condicion = "WHERE " + p_strCondicion;
        std::string orden;
        if (p_CamposOrdenacion.Count() > 0)
            orden = "ORDER BY " + strListaCampos(p_CamposOrdenacion);
        // Fields A and B of table T, condition "[A] = ?" and order B give "SELECT DISTINCT [A],[B]
        // FROM [T] WHERE [A] = ? ORDER BY [B]". The outer trim removes the blanks left when the
        // last parts are empty.
        return text::trim("SELECT DISTINCT " + campos + " " + tablas + " " + condicion + " "
                          + orden);
    } catch (...) {
        avisar(falloActual().descripcion, "Construir SELECT");
        // Empty text is the failure signal that booRecuperarDatos_Extendida tests before it opens
        // anything.
        return "";
    }
}

bool clsSGBD::leerFila(const db::Recordset& p_Rs, const std::vector<std::string>& p_Nombres,
                       const std::vector<int>& p_Posiciones, Collection& p_Valores,
                       bool p_booIndexar) {
    // The collection is refilled from nothing, so after a failure it holds only the fields read
    // before the bad one.
    p_Valores.Clear();
    // strCelda_ is the conversion buffer shared by the row readers of this object, so a row must
    // be finished before another read through it begins.
    return leerCampos(p_Rs, p_Nombres, p_Posiciones, strCelda_,
                      [&](std::string_view texto, size_t i) {
                          if (p_booIndexar)
                              p_Valores.Add(Variant(texto), p_Nombres[i]);
                          else
                              p_Valores.Add(Variant(texto));
                      });
}

bool clsSGBD::leerFila(const db::Recordset& p_Rs, const std::vector<std::string>& p_Nombres,
                       const std::vector<int>& p_Posiciones, std::vector<Variant>& p_Valores) {
    // Values are appended and nothing is cleared, so the caller passes an empty vector for each
    // row.
    p_Valores.reserve(p_Nombres.size());
    return leerCampos(p_Rs, p_Nombres, p_Posiciones, strCelda_,
                      [&](std::string_view texto, size_t) { p_Valores.emplace_back(texto); });
}

bool clsSGBD::booObtenerValores_Extendida(const db::Recordset& p_Rs, Collection& p_Campos,
                                          Collection& p_Valores, bool p_booIndexar) {
    // Looks the names up on every call, while booRecuperarDatos_Extendida does so once per result.
    // Going by name, a name listed twice yields the same column twice.
    std::vector<std::string> nombres;
    std::vector<int> posiciones;
    try {
        for (long i = 1; i <= p_Campos.Count(); ++i) {
            nombres.push_back(p_Campos.textAt(i));
            posiciones.push_back(p_Rs.fieldIndex(nombres.back()));
        }
    } catch (...) {
        // No field is being read yet, so the title carries an empty name.
        avisar(falloActual().descripcion, "booObtenerValores ''");
        return false;
    }
    return leerFila(p_Rs, nombres, posiciones, p_Valores, p_booIndexar);
}

bool clsSGBD::booObtenerValores(const db::Recordset& p_Rs, Collection& p_Campos,
                                Collection& p_Valores) {
    try {
        return booObtenerValores_Extendida(p_Rs, p_Campos, p_Valores, false);
    } catch (...) {
        return false;
    }
}

bool clsSGBD::booConsulta(db::Database* p_Dtb, std::string p_strSQL,
                          std::optional<db::Recordset>& p_Rs, const db::Params& p_Parametros) {
    try {
        db::Recordset rs = baseAbierta(p_Dtb).openRecordset(p_strSQL, p_Parametros);
        // p_Rs is filled only after the opening succeeds; on failure it keeps what it held.
        p_Rs.emplace(std::move(rs));
        return true;
    } catch (...) {
        avisar(falloActual().descripcion, "Consulta SQL");
        return false;
    }
}

Variant clsSGBD::booAbrirBaseDatos(db::DatabasePtr& p_Dtb, std::string p_strNombre,
                                   bool p_booExclusivo, bool p_booSoloLectura,
                                   bool p_booSilencioso) {
    // The engine keeps no state of its own over SQLite, so there is no engine object to make.
    for (;;) {
        try {
            // The assignment happens only when open returns, so a failed attempt leaves p_Dtb as
            // the caller passed it.
            p_Dtb = db::Database::open(p_strNombre, p_booExclusivo, p_booSoloLectura);
            return Variant(true);
        } catch (...) {
            FalloCapturado f = falloActual();
            // The silent mode gives up after the first failure, with no box and no retry.
            if (p_booSilencioso) return Variant(false);
            ui::Answer a =
                ui::MsgBox(f.descripcion, ui::RetryCancel | ui::Exclamation, "Base de Datos");
            // Retry goes round the loop again with the same arguments, without a limit on
            // attempts; any other answer ends with False.
            if (a != ui::Retry) return Variant(false);
        }
    }
}

bool clsSGBD::booEjecutarSQL(std::string p_strSQL, bool p_booMensajeError,
                             bool p_booMensajeSiDuplicado, db::Database* p_Dtb,
                             const db::Params& p_Parametros) {
    // Cleared at the start so that an earlier failure is not taken for this statement's when
    // booClaveDuplicada is asked after a success.
    lngNumeroError = 0;
    strTextoError.clear();
    try {
        baseAbierta(p_Dtb).execute(p_strSQL, p_Parametros);
        return true;
    } catch (...) {
        FalloCapturado f = falloActual();
        // Recorded before the test below, so that the duplicate-key question is about this
        // failure. It is recorded even when no box is shown, which lets a silent caller find out
        // the cause.
        lngNumeroError = f.numero;
        strTextoError = db::errorText(f.numero);
        // With p_booMensajeError True and p_booMensajeSiDuplicado False, a duplicate key stays
        // silent and any other failure shows its box. With p_booMensajeError False nothing is
        // shown, whatever the second flag says.
        if (p_booMensajeError && (p_booMensajeSiDuplicado || !booClaveDuplicada())) {
            // The engine's own description says what failed; the general text of the
            // number alone would not.
            std::string texto = "[" + std::to_string(f.numero) + "]:" + f.descripcion;
            ui::MsgBox(texto + "\r\n\r\n" + p_strSQL, kCajaInfo,
                       "Error de grabación en Base de Datos ");
        }
        return false;
    }
}

Variant clsSGBD::booObtenerDatosQuery(db::Database* p_Dtb, const std::string& p_strNombreQuery,
                                      Collection& p_colParametrosQuery,
                                      Collection& p_colResultado) {
    bool ok = true;
    std::optional<db::QueryDef> consulta;
    try {
        // Held in an optional because the definition is made inside this try but is needed by the
        // second one below.
        consulta.emplace(baseAbierta(p_Dtb).queryDef(p_strNombreQuery));
    } catch (...) {
        avisar(falloActual().descripcion, "booObtenerDatosQuery");
        ok = false;
    }
    try {
        // The result is cleared even when the query was not found, so old rows never pass for the
        // answer of a failed call; only then is ok tested.
        p_colResultado.Clear();
    } catch (...) {
        avisar(falloActual().descripcion, "booObtenerDatosQuery");
        ok = false;
    }
    if (!ok) return Variant(false);

    // Rows are kept aside until the whole result has been read: a query that fails
    // part-way must not leave a partial result behind.
    std::vector<CollectionPtr> filas;
    try {
        for (long i = 1; i <= p_colParametrosQuery.Count(); ++i) {
            // Each parameter item must have both keys, PARAMETRO and VALOR; a missing one raises
            // and the query is not run.
            CollectionPtr p = p_colParametrosQuery.collectionAt(i);
            consulta->setParameter(p->Item("PARAMETRO").toString(), p->Item("VALOR"));
        }
        db::Recordset rs = consulta->openRecordset();
        if (rs.recordCount() > 0) {
            std::vector<std::string> nombres;
            // The names are read once and become the keys of every row, so a query with two
            // columns of the same name fails when the second is added.
            for (int c = 0; c < rs.fieldCount(); ++c) nombres.push_back(rs.fieldName(c));
            while (!rs.eof()) {
                auto fila = Collection::create();
                for (int c = 0; c < static_cast<int>(nombres.size()); ++c)
                    fila->Add(Variant(rs.cell(c).text()), nombres[c]);
                filas.push_back(std::move(fila));
                rs.moveNext();
            }
        }
        // Closing belongs to the guarded part: if it raises, the rows already read are dropped
        // too.
        rs.close();
    } catch (...) {
        avisar(falloActual().descripcion, "booObtenerDatosQuery");
        return Variant(false);
    }
    // Reached only after the last record was read and the recordset closed. The rows are moved,
    // not copied, so filas holds nothing useful afterwards.
    for (auto& fila : filas) p_colResultado.Add(Variant(std::move(fila)));
    return Variant(true);
}

bool clsSGBD::booRecorrerQuery(db::Database* p_Dtb, const std::string& p_strNombreQuery,
                               Collection& p_colParametrosQuery,
                               const std::function<bool(Collection&)>& p_Fila) {
    // Runs one engine step and turns its exception into a box and False. Only engine work goes
    // through it; p_Fila is called outside, so its exceptions are not trapped here.
    auto motor = [](auto&& paso) {
        try {
            paso();
            return true;
        } catch (...) {
            avisar(falloActual().descripcion, "booObtenerDatosQuery");
            return false;
        }
    };
    std::optional<db::Recordset> rs;
    // One collection serves all the records, and its values change with each one. p_Fila must copy
    // what it wants to keep, and must not add or remove items, because the values are written back
    // by position.
    Collection fila;
    if (!motor([&] {
            db::QueryDef consulta = baseAbierta(p_Dtb).queryDef(p_strNombreQuery);
            for (long i = 1; i <= p_colParametrosQuery.Count(); ++i) {
                // Parameters are read as in booObtenerDatosQuery, and the caller's collection is
                // left with its items.
                CollectionPtr p = p_colParametrosQuery.collectionAt(i);
                consulta.setParameter(p->Item("PARAMETRO").toString(), p->Item("VALOR"));
            }
            rs.emplace(consulta.openRecordset());
            // The row's keys are made once; each record overwrites its values.
            for (int c = 0; c < rs->fieldCount(); ++c) fila.Add(Variant(), rs->fieldName(c));
        }))
        return false;
    while (true) {
        bool fin = false;
        if (!motor([&] {
                // At the end of the records fin also stops the loop below before its first cell,
                // so no field is read without a current record.
                fin = rs->eof();
                for (int c = 0; !fin && c < rs->fieldCount(); ++c)
                    ponerTexto(fila.Item(static_cast<long>(c + 1)), rs->cell(c), strCelda_);
            }))
            return false;
        // A stop asked for by p_Fila counts as success, like reaching the end; False is kept for
        // engine failures.
        if (fin || !p_Fila(fila)) return true;
        // Moves on only after p_Fila has returned, so the row it was given stays unchanged during
        // the call.
        if (!motor([&] { rs->moveNext(); })) return false;
    }
}

bool clsSGBD::booValidarDiseñoBaseDatos(db::Database* p_Dtb, Collection& p_Diseño) {
    bool ok = true;
    try {
        while (ok && p_Diseño.Count() > 0) {
            // The item is taken out before it is checked, and the first failure ends the loop: of
            // three items with the second wrong, only the third is left in p_Diseño. An empty list
            // answers True.
            Variant item = p_Diseño.Item(1);
            p_Diseño.Remove(1);
            ok = booComprobarDiseñoTabla(p_Dtb, item);
        }
    } catch (...) {
        avisar(falloActual().descripcion, "Validación del diseño de la base de datos");
        ok = false;
    }
    return ok;
}

bool clsSGBD::booComprobarDiseñoTabla(db::Database* p_Dtb, const Variant& p_Item) {
    const std::string titulo = "Comprobación del diseño de la Base de Datos";
    // Declared outside the try so that the box can name the table; it is still empty if the item
    // could not be read that far.
    std::string nombre;
    CollectionPtr item;
    bool esTabla = false;
    std::vector<std::string> existentes;
    try {
        item = p_Item.toCollection();
        nombre = item->Item("TABLA").toString();
        db::Database& d = baseAbierta(p_Dtb);
        // A table is looked for first and a stored query only when there is none, so with equal
        // names the table's fields are the ones compared.
        if (d.hasTable(nombre)) {
            esTabla = true;
            existentes = d.tableFields(nombre);
        } else {
            // Throws when there is no stored query of that name either.
            existentes = d.queryDef(nombre).fieldNames();
        }
    } catch (...) {
        // The same box covers every failure of this block, including a database that is not open
        // or an item without TABLA.
        avisar("No existe la tabla ni la consulta '" + nombre + "' en la base de datos.", titulo);
        return false;
    }
    const std::string tipo = esTabla ? "Tabla" : "consulta";
    // Shows the box and returns False, so each caller can report and leave in one statement.
    auto faltaCampo = [&](const std::string& campo) {
        avisar("No existe el campo '" + campo + "' en la " + tipo + " '" + nombre
                   + "' de la base de datos.",
               titulo);
        return false;
    };
    CollectionPtr campos;
    try {
        // An item without a CAMPOS collection is reported as a missing field with an empty name.
        // An empty collection passes: then only the existence of the table or query is checked.
        campos = item->Item("CAMPOS").toCollection();
    } catch (...) {
        return faltaCampo("");
    }
    while (campos->Count() > 0) {
        std::string campo;
        try {
            // Copied out before it is removed, because the name is still needed for the search and
            // for the box.
            campo = campos->textAt(1);
            campos->Remove(1);
        } catch (...) {
            return faltaCampo(campo);
        }
        bool hallado = false;
        for (const auto& e : existentes) {
            // Names match without regard to case, so "Codigo" in the design is satisfied by a
            // column "CODIGO".
            if (text::iequals(e, campo)) {
                hallado = true;
                break;
            }
        }
        // Stops at the first missing field, so later ones are not reported in the same run.
        if (!hallado) return faltaCampo(campo);
    }
    return true;
}
