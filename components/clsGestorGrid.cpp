// Grid helper: the model behind the view, the SELECT of the rows and the selection.
#include "components/clsGestorGrid.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <exception>

#include "components/gestor_pantallas.h"
#include "objects/gestor_objetos.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "storage/cls_interfaz_almac_dao36.h"

namespace {

constexpr long kTwipsPorPixel = 15;
// The first batch fills a screen at once; later ones go to the view when the pump runs.
constexpr size_t kPrimerLote = 100;
constexpr qint64 kMsEntreLotes = 40;

enum class Tipo { Texto, Entero, Importe, Logico };

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), int(s.size())); }

bool identificadorValido(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

std::string citar(const std::string& s) {
    if (!identificadorValido(s)) throw VbError(5, "Nombre de campo no válido: '" + s + "'");
    return "\"" + s + "\"";
}

std::string mayusculas(std::string s) {
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool terminaEn(const std::string& s, const std::string& fin) {
    return s.size() > fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// Screen text of an amount: "." thousands, "," decimals; zero shows its decimals too.
std::string importeEnGrid(const Currency& c, int decimales) {
    Currency r = c.rounded(decimales);
    int64_t v = r.raw();
    bool negativo = v < 0;
    uint64_t m = negativo ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    uint64_t entero = m / Currency::Scale;
    uint64_t fraccion = m % Currency::Scale;
    std::string e = std::to_string(entero);
    std::string agrupado;
    int n = 0;
    for (auto it = e.rbegin(); it != e.rend(); ++it) {
        if (n && n % 3 == 0) agrupado.insert(agrupado.begin(), '.');
        agrupado.insert(agrupado.begin(), *it);
        ++n;
    }
    std::string res = (negativo ? "-" : "") + agrupado;
    if (decimales > 0) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04u", unsigned(fraccion));
        res += "," + std::string(buf, size_t(decimales));
    }
    return res;
}

// The horizontal part of a grid alignment code; rows hold one line, so every cell is
// vertically centred (texts and numbers alike).
Qt::Alignment alineacionDe(long codigo) {
    switch (codigo) {
    case 3:
    case 4:
    case 5: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 6:
    case 7:
    case 8: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Room around a cell's or a heading's text, in pixels.
int margenCelda(const QWidget& w) {
    return 2 * (w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1) + 6;
}
int margenTitulo(const QHeaderView& h) {
    return 2 * h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h) + 8;
}

}  // namespace

// The rows, each one record of its cells in blocks of bytes: a fixed slot per column (a whole
// number, an amount's ten-thousandths, a flag, or where the column's text ends), then the
// texts one after another. Texts for the view are made only for the cells it paints. Rows
// read but not yet handed to the view wait after the shown ones.
class ModeloGestorGrid : public QAbstractTableModel {
public:
    struct Col {
        Tipo tipo = Tipo::Texto;
        int decimales = 2;
        bool fecha = false;
        QString titulo;
        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
        int ancho = 0;       // as defined, pixels
        uint32_t hueco = 0;  // where its slot starts in a row
        int previo = -1;     // the text column before it, whose end is where its text starts
    };

    explicit ModeloGestorGrid(QObject* padre) : QAbstractTableModel(padre) {}

    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : int(visibles);
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : int(cols.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || size_t(i.row()) >= visibles || size_t(i.column()) >= cols.size())
            return {};
        const size_t c = size_t(i.column());
        const Col& col = cols[c];
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(col.alineacion);
        if (role != Qt::DisplayRole) return {};
        const char* f = filas[size_t(i.row())];
        switch (col.tipo) {
        case Tipo::Importe:
            return qs(
                importeEnGrid(Currency::fromRaw(leer<int64_t>(f, col.hueco)), col.decimales));
        case Tipo::Entero: return QString::number(leer<int32_t>(f, col.hueco));
        case Tipo::Logico: return f[col.hueco] ? QStringLiteral("X") : QString();
        case Tipo::Texto: {
            const std::string_view t = texto(f, c);
            return QString::fromUtf8(t.data(), qsizetype(t.size()));
        }
        }
        return {};
    }
    QVariant headerData(int seccion, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && seccion >= 0
            && size_t(seccion) < cols.size())
            return cols[size_t(seccion)].titulo;
        return QAbstractTableModel::headerData(seccion, o, role);
    }

    // Places the slots of the columns; called once the columns are known.
    void disponer() {
        uint32_t h = 0;
        int previo = -1;
        for (size_t i = 0; i < cols.size(); ++i) {
            Col& c = cols[i];
            c.hueco = h;
            c.previo = previo;
            if (c.tipo == Tipo::Texto) previo = int(i);
            h += c.tipo == Tipo::Importe ? 8 : c.tipo == Tipo::Logico ? 1 : 4;
        }
        fijo = h;
        nueva.assign(fijo, '\0');
    }

    // The row being read: fill the slots and append the texts in column order, then guardar.
    void empezarFila() { nueva.resize(fijo); }
    template <class T> void poner(size_t c, T v) {
        std::memcpy(&nueva[cols[c].hueco], &v, sizeof v);
    }
    std::string& textos() { return nueva; }  // append a text column's text here, then cerrar
    void cerrarTexto(size_t c) { poner<uint32_t>(c, uint32_t(nueva.size() - fijo)); }
    void guardar() {
        const size_t n = nueva.size();
        if (bloques.empty() || libre < n) {
            // Blocks grow with the grid up to 1 MiB (4 KiB << 8), so a few rows take little
            // and many rows few blocks.
            const size_t tam = std::max(n, size_t(4096) << std::min<size_t>(bloques.size(), 8));
            bloques.emplace_back(new char[tam]);
            usado = 0;
            libre = tam;
        }
        char* destino = bloques.back().get() + usado;
        std::memcpy(destino, nueva.data(), n);
        usado += n;
        libre -= n;
        filas.push_back(destino);
    }

    size_t pendientes() const { return filas.size() - visibles; }
    size_t numFilas() const { return visibles; }

    // The cell as the row's instance holds it.
    Variant celda(size_t fila, size_t c) const {
        const char* f = filas[fila];
        const Col& col = cols[c];
        switch (col.tipo) {
        case Tipo::Importe: return Variant(Currency::fromRaw(leer<int64_t>(f, col.hueco)));
        case Tipo::Entero: return Variant(leer<int32_t>(f, col.hueco));
        case Tipo::Logico: return Variant(f[col.hueco] != 0);
        case Tipo::Texto: return Variant(std::string(texto(f, c)));
        }
        return {};
    }

    void vaciar() {
        beginResetModel();
        filas.clear();
        filas.shrink_to_fit();
        bloques.clear();
        usado = libre = 0;
        visibles = 0;
        endResetModel();
    }
    // The rows read since the last call go to the view.
    void anadir() {
        if (filas.size() == visibles) return;
        beginInsertRows(QModelIndex(), int(visibles), int(filas.size()) - 1);
        visibles = filas.size();
        endInsertRows();
    }
    void titulosCambiados() {
        if (!cols.empty()) emit headerDataChanged(Qt::Horizontal, 0, int(cols.size()) - 1);
    }

    std::vector<Col> cols;

private:
    template <class T> static T leer(const char* f, uint32_t hueco) {
        T v;
        std::memcpy(&v, f + hueco, sizeof v);
        return v;
    }
    // A text column's text: from the end of the text column before it to its own end.
    std::string_view texto(const char* f, size_t c) const {
        const int p = cols[c].previo;
        const uint32_t desde = p < 0 ? 0 : leer<uint32_t>(f, cols[size_t(p)].hueco);
        return std::string_view(f + fijo + desde, leer<uint32_t>(f, cols[c].hueco) - desde);
    }

    uint32_t fijo = 0;  // bytes of the slots, where a row's texts begin
    std::string nueva;  // the row being read, reused for every row
    std::vector<std::unique_ptr<char[]>> bloques;
    size_t usado = 0, libre = 0;  // in the last block
    std::vector<const char*> filas;
    size_t visibles = 0;
};

clsGestorGrid::clsGestorGrid() = default;

clsGestorGrid::~clsGestorGrid() {
    // The view may outlive the helper: leave it without a model that is about to go.
    if (grid_ && modelo_ && grid_->model() == modelo_) grid_->setModel(nullptr);
    delete modelo_;
}

void clsGestorGrid::EstablecerOpcion(long p_lngOpcion) {
    lngOpcion_ = p_lngOpcion;
    if (grid_ && p_lngOpcion == 1) {
        grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void clsGestorGrid::AgregarBotonFila(const std::string& p_strNombre, long p_lngIndice) {
    botones_.emplace_back(p_strNombre, p_lngIndice);
}

void clsGestorGrid::AgregarFiltro(const std::string& p_strCampo, const std::string& p_strOperador,
                                  const Variant& p_varValor, std::string&) {
    filtros_.push_back({p_strCampo, p_strOperador, p_varValor});
}

void clsGestorGrid::DefinirColumna(long p_lngColumna, long p_lngAncho, long p_lngAlineacion) {
    if (p_lngColumna < 1) return;
    if (columnas_.size() < size_t(p_lngColumna)) columnas_.resize(size_t(p_lngColumna));
    columnas_[size_t(p_lngColumna - 1)] = {p_lngAncho, p_lngAlineacion};
    if (grid_) aplicarColumnas();
}

void clsGestorGrid::booVincularGrid(const std::shared_ptr<clsGestorPantallas>&,
                                    const std::shared_ptr<clsGeneradorSQL>&,
                                    const std::shared_ptr<clsInterfazAlmacDAO36>& p_BD,
                                    const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                                    QWidget&, const std::string& p_strObjeto, const std::string&,
                                    const std::string& p_strIdioma, QTableView& p_Grid) {
    try {
        bd_ = p_BD;
        gestor_ = p_GestorObjetos;
        strObjeto_ = p_strObjeto;
        strIdioma_ = p_strIdioma;
        grid_ = &p_Grid;
        if (!gestor_) vbRaise(vberr::ObjectRequired);

        Collection lista;
        gestor_->ObtenerListaPropiedades(strObjeto_, lista);
        propiedades_.clear();
        for (long i = 1; i <= lista.Count(); ++i) propiedades_.push_back(lista.textAt(i));
        if (propiedades_.empty())
            throw VbError(5, "El objeto '" + strObjeto_ + "' no tiene propiedades");
        strTabla_.clear();
        for (const auto& p : propiedades_) {
            strTabla_ = gestor_->strTag(strObjeto_, p);
            if (!strTabla_.empty()) break;
        }
        if (strTabla_.empty()) strTabla_ = strObjeto_;

        if (!modelo_) modelo_ = new ModeloGestorGrid(nullptr);
        modelo_->vaciar();
        modelo_->cols.clear();
        for (const auto& p : propiedades_) {
            ModeloGestorGrid::Col c;
            std::string tm = mayusculas(gestor_->strTipoMemoria(strObjeto_, p));
            c.tipo = tm == "LNG"   ? Tipo::Entero
                     : tm == "CUR" ? Tipo::Importe
                     : tm == "BOO" ? Tipo::Logico
                                   : Tipo::Texto;
            c.fecha = mayusculas(gestor_->strTipoDato(strObjeto_, p)) == "FECHA";
            int dec = gestor_->intDecimales(strObjeto_, p);
            c.decimales = c.tipo == Tipo::Importe && dec <= 0 ? 2 : std::min(dec, 4);
            modelo_->cols.push_back(c);
        }
        modelo_->disponer();
        plantilla_ = Collection::create();
        gestor_->booCrearObjeto(strObjeto_, *plantilla_);

        p_Grid.setModel(modelo_);
        p_Grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
        p_Grid.verticalHeader()->setVisible(false);
        // Fixed row heights: the view never measures the rows.
        p_Grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        p_Grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        p_Grid.setWordWrap(false);
        EstablecerOpcion(lngOpcion_);
        EstablecerIdioma(strIdioma_);
        aplicarColumnas();
    } catch (const VbError& e) {
        ui::MsgBox(e.description(), ui::OKOnly | ui::Information, "booVincularGrid");
    } catch (const std::exception& e) {
        ui::MsgBox(e.what(), ui::OKOnly | ui::Information, "booVincularGrid");
    }
}

void clsGestorGrid::aplicarColumnas() {
    if (!grid_ || !modelo_ || !gestor_) return;
    QFontMetrics fm(grid_->font());
    for (size_t i = 0; i < propiedades_.size(); ++i) {
        Columna c = i < columnas_.size() ? columnas_[i] : Columna{};
        long px;
        if (c.ancho >= 0) {
            px = c.ancho / kTwipsPorPixel;
        } else {
            // The display width of the property, in characters.
            long n = std::max<long>(gestor_->lngNumero(strObjeto_, propiedades_[i]), 1);
            px = n * fm.averageCharWidth() + 8;
        }
        grid_->setColumnHidden(int(i), px == 0);
        if (c.alineacion >= 0) modelo_->cols[i].alineacion = alineacionDe(c.alineacion);
        modelo_->cols[i].ancho = int(px);
        if (px > 0) grid_->setColumnWidth(int(i), std::max(int(px), anchoTitulo(i)));
    }
}

int clsGestorGrid::anchoTitulo(size_t columna) const {
    if (!grid_ || !modelo_ || columna >= modelo_->cols.size()) return 0;
    const QHeaderView& h = *grid_->horizontalHeader();
    return h.fontMetrics().horizontalAdvance(modelo_->cols[columna].titulo) + margenTitulo(h);
}

void clsGestorGrid::ensancharColumnas(long desde, long hasta) {
    // Never narrower than the heading or than the texts of the rows given: a column only
    // grows, so the widths stay as the first screen shows them.
    if (!grid_ || !modelo_) return;
    QFontMetrics fm(grid_->font());
    const int margen = margenCelda(*grid_);
    for (size_t c = 0; c < modelo_->cols.size(); ++c) {
        if (grid_->isColumnHidden(int(c))) continue;
        int ancho = std::max(modelo_->cols[c].ancho, anchoTitulo(c));
        for (long f = desde; f < hasta && f < lngNumFilas(); ++f) {
            const QString t =
                modelo_->data(modelo_->index(int(f), int(c)), Qt::DisplayRole).toString();
            ancho = std::max(ancho, fm.horizontalAdvance(t) + margen);
        }
        if (ancho > grid_->columnWidth(int(c))) grid_->setColumnWidth(int(c), ancho);
    }
}

void clsGestorGrid::Limpiar() {
    ++lngCarga_;  // a load still running inside the message pump stops
    if (modelo_) modelo_->vaciar();
    lngFilaSeleccionada_ = 0;
    booSeleccionPendiente_ = false;
    varCodigoPendiente_ = Variant();
    colFilas_.reset();
}

void clsGestorGrid::EstablecerIdioma(const std::string& p_strIdioma) {
    strIdioma_ = p_strIdioma;
    if (!modelo_ || !gestor_) return;
    for (size_t i = 0; i < propiedades_.size() && i < modelo_->cols.size(); ++i)
        modelo_->cols[i].titulo =
            qs(gestor_->strDescripcion(strObjeto_, propiedades_[i], strIdioma_));
    modelo_->titulosCambiados();
    if (grid_) ensancharColumnas(0, 0);
}

void clsGestorGrid::SeleccionarFila(Variant& p_varCodigo) {
    booSeleccionPendiente_ = true;
    varCodigoPendiente_ = p_varCodigo;
}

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
            std::string raiz = campo.substr(0, campo.size() - std::string(fin).size());
            if (es(raiz)) return raiz;
        }
    }
    throw VbError(5, "El campo '" + campo + "' no es una propiedad de '" + strObjeto_ + "'");
}

Variant clsGestorGrid::booCargarGrid(Collection& p_Orden, bool) {
    // The pump runs between batches: a reload started meanwhile takes the grid over, and row
    // instances built meanwhile are of a part of the rows only.
    const long carga = ++lngCarga_;
    struct FinCarga {
        clsGestorGrid& g;
        ~FinCarga() { g.colFilas_.reset(); }
    } fin{*this};
    try {
        if (!modelo_ || !bd_ || !bd_->Dtb) vbRaise(vberr::ObjectRequired);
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
            if (f.operador != "=" && f.operador != ">=" && f.operador != "<=")
                throw VbError(5, "Operador no válido: '" + f.operador + "'");
            std::string nombre = "F" + std::to_string(i + 1);
            sql += (i ? " AND " : " WHERE ") + citar(columnaDe(f.campo)) + " " + f.operador + " :"
                   + nombre;
            params.push_back({nombre, f.valor});
        }
        for (long i = 1; i <= p_Orden.Count(); ++i)
            sql += (i == 1 ? " ORDER BY " : ", ") + citar(columnaDe(p_Orden.textAt(i)));
        strUltimaSentencia_ = sql;

        db::Recordset rs = bd_->Dtb->openRecordset(sql, params);
        ModeloGestorGrid& m = *modelo_;
        const auto& cols = m.cols;
        const size_t n = cols.size();
        QElapsedTimer reloj;
        reloj.start();
        bool primero = true;
        lngLotes_ = 0;
        auto entregar = [&] {
            const long antes = lngNumFilas();
            m.anadir();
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
            if (primero ? lote >= kPrimerLote
                        : (lote % 256 == 0 && reloj.elapsed() >= kMsEntreLotes)) {
                entregar();
                primero = false;
                if (carga != lngCarga_) return Variant(false);
            }
        }
        const long antes = lngNumFilas();
        m.anadir();
        if (primero) ensancharColumnas(antes, lngNumFilas());  // a load of one batch
        seleccionarEnVista();
        return Variant(true);
    } catch (const VbError& e) {
        if (modelo_) modelo_->anadir();
        ui::MsgBox(e.description(), ui::OKOnly | ui::Information, "booCargarGrid");
    } catch (const std::exception& e) {
        if (modelo_) modelo_->anadir();
        ui::MsgBox(e.what(), ui::OKOnly | ui::Information, "booCargarGrid");
    }
    seleccionarEnVista();
    return Variant(false);
}

void clsGestorGrid::seleccionarEnVista() {
    long filas = lngNumFilas();
    lngFilaSeleccionada_ = filas > 0 ? 1 : 0;
    if (booSeleccionPendiente_ && filas > 0) {
        auto it = std::find_if(propiedades_.begin(), propiedades_.end(),
                               [](const std::string& p) { return mayusculas(p) == "CODIGO"; });
        size_t col = it == propiedades_.end() ? 0 : size_t(it - propiedades_.begin());
        const Variant& buscado = varCodigoPendiente_;
        for (long i = 0; i < filas; ++i) {
            const Variant v = modelo_->celda(size_t(i), col);
            bool igual = false;
            try {
                igual = v.isNumeric() && buscado.isNumeric() && !buscado.isEmpty()
                            ? v.toDouble() == buscado.toDouble()
                            : v.toString() == buscado.toString();
            } catch (const VbError&) {
            }
            if (igual) {
                lngFilaSeleccionada_ = i + 1;
                break;
            }
        }
    }
    booSeleccionPendiente_ = false;
    varCodigoPendiente_ = Variant();
    if (grid_ && lngFilaSeleccionada_ > 0) {
        long fila = lngFilaSeleccionada_;
        grid_->selectRow(int(fila - 1));
        grid_->scrollTo(modelo_->index(int(fila - 1), 0));
        lngFilaSeleccionada_ = fila;
    }
}

long clsGestorGrid::lngNumFilas() const { return modelo_ ? long(modelo_->numFilas()) : 0; }

CollectionPtr clsGestorGrid::objFila(long p_lngFila) {
    if (!modelo_ || !plantilla_ || p_lngFila < 1 || p_lngFila > lngNumFilas()) return nullptr;
    auto inst = std::make_shared<Collection>(*plantilla_);
    long n = std::min<long>(inst->Count(), long(modelo_->cols.size()));
    for (long i = 1; i <= n; ++i)
        inst->Item(i) = modelo_->celda(size_t(p_lngFila - 1), size_t(i - 1));
    return inst;
}

CollectionPtr clsGestorGrid::colFilas() {
    if (colFilas_) return colFilas_;
    colFilas_ = Collection::create();
    for (long i = 1; i <= lngNumFilas(); ++i) colFilas_->Add(objFila(i));
    return colFilas_;
}

void clsGestorGrid::CambioSeleccion(QTableView&, long p_lngFila) {
    lngFilaSeleccionada_ = p_lngFila;
}

long clsGestorGrid::lngFilaActual(const QTableView& p_Grid) {
    QModelIndex i = p_Grid.currentIndex();
    return i.isValid() ? long(i.row()) + 1 : 0;
}
