// Grid helper: reading the rows of the record type into the grid, the SELECT built from the
// filters and the order, in batches that reach the view while the rest is read.
#include "components/clsGestorGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <charconv>
#include <climits>
#include <exception>
#include <optional>

#include "components/modelo_gestor_grid.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "storage/cls_interfaz_almac_dao36.h"

namespace {

// The first batch fills a screen at once; later ones go to the view when the pump runs.
constexpr size_t kPrimerLote = 100;
// Least time between later deliveries. The clock restarts after the message pump has run, so time
// spent in the pump does not count.
constexpr qint64 kMsEntreLotes = 40;

bool identificadorValido(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

// Names become part of the SQL text, unlike filter values, which travel as parameters. A name that
// is empty or holds a quote, a blank or another sign raises error 5 before it gets there.
std::string citar(const std::string& s) {
    if (!identificadorValido(s)) throw VbError(5, "Nombre de campo no válido: '" + s + "'");
    return "\"" + s + "\"";
}

bool terminaEn(const std::string& s, const std::string& fin) {
    // Strictly longer, so that something is left once the ending is cut: "_DESDE" by itself does
    // not match.
    return s.size() > fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

// The full name is tried first, so a property that really ends in "_DESDE" is found as itself.
// Case is ignored, and the caller's spelling is returned.
std::string clsGestorGrid::columnaDe(const std::string& campo) const {
    auto es = [&](const std::string& c) {
        std::string m = mayusculas(c);
        for (const auto& p : propiedades_)
            if (mayusculas(p) == m) return true;
        return false;
    };
    if (es(campo)) return campo;
    std::string m = mayusculas(campo);
    for (const char* fin : {"_DESDE", "_HASTA"}) {
        if (terminaEn(m, fin)) {
            // Upper-casing works byte by byte and keeps the length, so the ending found in m can
            // be cut from campo: "Fecha_Hasta" has 11 characters, and without the last 6 leaves
            // "Fecha".
            std::string raiz = campo.substr(0, campo.size() - std::string(fin).size());
            if (es(raiz)) return raiz;
        }
    }
    throw VbError(5, "El campo '" + campo + "' no es una propiedad de '" + strObjeto_ + "'");
}

// Builds the SELECT, then copies field c of each record into model column c, which works because
// both follow propiedades_. The second argument is not used: each call reads again. True means
// that the rows were read to the end.
Variant clsGestorGrid::booCargarGrid(Collection& p_Orden, bool) {
    // The pump runs between batches: a reload started meanwhile takes the grid over, and row
    // instances built meanwhile are of a part of the rows only.
    const long carga = ++lngCarga_;
    // The destructor runs on every way out, including the early return of a superseded load and
    // the error paths.
    struct FinCarga {
        clsGestorGrid& g;
        ~FinCarga() { g.colFilas_.reset(); }
    } fin{*this};
    try {
        if (!modelo_ || !bd_ || !bd_->Dtb) vbRaise(vberr::ObjectRequired);
        // The old rows go before the statement is checked, so a wrong filter or order field leaves
        // the grid empty.
        modelo_->vaciar();
        colFilas_.reset();
        std::string sql = "SELECT ";
        for (size_t i = 0; i < propiedades_.size(); ++i)
            sql += (i ? ", " : "") + citar(propiedades_[i]);
        // A table, or else a stored query of that name (rows summarised by the engine).
        db::Database& bd = *bd_->Dtb;
        if (!bd.hasTable(strTabla_) && bd.hasQuery(strTabla_))
            sql += " FROM (" + bd.queryDef(strTabla_).sql() + ") AS " + citar(strTabla_);
        else
            sql += " FROM " + citar(strTabla_);
        db::Params params;
        for (size_t i = 0; i < filtros_.size(); ++i) {
            const Filtro& f = filtros_[i];
            // The operator is also written into the SQL text, so just these three spellings pass.
            if (f.operador != "=" && f.operador != ">=" && f.operador != "<=")
                throw VbError(5, "Operador no válido: '" + f.operador + "'");
            // Named by position, not by field, so two limits on one field keep separate values:
            // PERIODO_DESDE with ">=" and PERIODO_HASTA with "<=" give WHERE "PERIODO" >= :F1 AND
            // "PERIODO" <= :F2.
            std::string nombre = "F" + std::to_string(i + 1);
            sql += (i ? " AND " : " WHERE ") + citar(columnaDe(f.campo)) + " " + f.operador + " :"
                   + nombre;
            params.push_back({nombre, f.valor});
        }
        // Order fields go through the same lookup as filters; an empty list adds no ORDER BY.
        for (long i = 1; i <= p_Orden.Count(); ++i)
            sql += (i == 1 ? " ORDER BY " : ", ") + citar(columnaDe(p_Orden.textAt(i)));
        // Stored before the query is opened, so the statement can still be read if opening it
        // fails.
        strUltimaSentencia_ = sql;

        db::Recordset rs = bd_->Dtb->openRecordset(sql, params);
        ModeloGestorGrid& m = *modelo_;
        const auto& cols = m.cols;
        const size_t n = cols.size();
        QElapsedTimer reloj;
        reloj.start();
        bool primero = true;
        lngLotes_ = 0;
        // Hands the pending rows to the view and runs the pump. Window code may run in there and
        // call Limpiar or start another load, so the caller must compare carga with lngCarga_
        // before it touches the model again.
        auto entregar = [&] {
            const long antes = lngNumFilas();
            m.anadir();
            // Columns are fitted to the first batch alone; later batches leave the widths as they
            // are.
            if (primero) ensancharColumnas(antes, lngNumFilas());
            ++lngLotes_;
            if (QCoreApplication::instance()) QCoreApplication::processEvents();
            reloj.restart();
        };
        std::string texto;  // a field's text where its native value will not do, reused
        while (!rs.eof()) {
            // A row reaches the grid whole or not at all.
            m.empezarFila();
            for (size_t c = 0; c < n; ++c) {
                const db::Cell celda = rs.cell(int(c));
                const bool entero = celda.storage() == db::Cell::Storage::Integer;
                auto comoTexto = [&]() -> const std::string& {
                    texto.clear();
                    celda.appendText(texto);
                    return texto;
                };
                switch (cols[c].tipo) {
                case Tipo::Entero: {
                    int32_t v = 0;
                    const long long e = celda.integer();
                    // The native value is taken if it is a plain integer within 32 bits. Anything
                    // else goes through its text, where empty gives 0 and text that from_chars
                    // cannot read, or finds too large, is left to Variant's conversion.
                    if (entero && !celda.isAmount() && e >= INT32_MIN && e <= INT32_MAX) {
                        v = int32_t(e);
                    } else if (const std::string& t = comoTexto(); !t.empty()) {
                        auto r = std::from_chars(t.data(), t.data() + t.size(), v);
                        if (r.ec != std::errc()) v = Variant(t).toLong();
                    }
                    m.poner(c, v);
                    break;
                }
                case Tipo::Importe: {
                    std::optional<Currency> v;
                    if (entero && celda.isAmount())
                        v = Currency::fromRaw(celda.integer());
                    else if (const std::string& t = comoTexto(); t.empty())
                        v = Currency();
                    else
                        v = Currency::parse(t);
                    // Text that is no amount ends the load; the row in progress is not shown,
                    // since guardar has not been reached.
                    if (!v) vbRaise(vberr::TypeMismatch);
                    m.poner(c, v->raw());
                    break;
                }
                case Tipo::Logico: {
                    bool v;
                    if (entero) {
                        v = celda.integer() != 0;
                    } else {
                        const std::string& t = comoTexto();
                        v = !t.empty() && t != "0" && t != "False";
                    }
                    m.poner(c, char(v));
                    break;
                }
                case Tipo::Texto: {
                    // The text is appended straight to the model's own buffer, and cerrarTexto
                    // closes the cell, which spares a string per cell.
                    std::string& t = m.textos();
                    const size_t desde = t.size();
                    celda.appendText(t);
                    if (cols[c].fecha)
                        for (size_t k = desde; k < t.size(); ++k)
                            if (t[k] == '/') t[k] = '-';
                    m.cerrarTexto(c);
                    break;
                }
                }
            }
            m.guardar();
            rs.moveNext();
            const size_t lote = m.pendientes();
            // The first delivery comes at 100 rows. After that the clock is read once per 256
            // pending rows, so a later batch is a multiple of 256: if 40 ms have not passed at
            // 256, the next check is at 512.
            if (primero ? lote >= kPrimerLote
                        : (lote % 256 == 0 && reloj.elapsed() >= kMsEntreLotes)) {
                entregar();
                primero = false;
                // The grid now belongs to whoever raised the counter, so this load leaves without
                // adding rows or selecting one.
                if (carga != lngCarga_) return Variant(false);
            }
        }
        // Delivers the rows left since the last batch; the pump does not run here, so the
        // selection follows directly.
        const long antes = lngNumFilas();
        m.anadir();
        if (primero) ensancharColumnas(antes, lngNumFilas());  // a load of one batch
        seleccionarEnVista();
        return Variant(true);
    } catch (const VbError& e) {
        // Rows completed before the error are still handed to the view.
        if (modelo_) modelo_->anadir();
        ui::MsgBox(e.description(), ui::OKOnly | ui::Information, "booCargarGrid");
    } catch (const std::exception& e) {
        if (modelo_) modelo_->anadir();
        ui::MsgBox(e.what(), ui::OKOnly | ui::Information, "booCargarGrid");
    }
    // Reached after an error: selects among the rows that were kept and uses up the pending code.
    seleccionarEnVista();
    return Variant(false);
}
