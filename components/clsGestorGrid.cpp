// Grid helper: binding the view to a record type, its columns and their widths, the language
// of the headings, the selection and the rows as instances. Reading the rows is beside it.
#include "components/clsGestorGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <exception>

#include "components/gestor_pantallas.h"
#include "components/modelo_gestor_grid.h"
#include "objects/gestor_objetos.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "storage/cls_interfaz_almac_dao36.h"

namespace gestor_grid {

// Binds a table view to a record type and keeps its columns, headings and selection in step.
// booVincularGrid asks the object manager for the properties, builds one model column per property
// and gives the model to the view; widths, language and selection option can be set before or
// after it, because they are kept and applied again there. The rows live in the model, and objFila
// and colFilas turn them into instances on request. lngCarga_ is shared with the loading code:
// raising it tells a running load that it has been superseded. Rows and columns count from 1 for
// the callers and from 0 in the model.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), int(s.size())); }

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// the UTF-8 bytes of accented letters can be.
std::string mayusculas(std::string s) {
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Screen text of an amount: "." thousands, "," decimals; zero shows its decimals too.
std::string importeEnGrid(const Currency& c, int decimales) {
    // Rounding comes first, so a carry reaches the whole part: 999.996 with 2 decimals becomes
    // 1000.00 and then "1.000,00".
    Currency r = c.rounded(decimales);
    int64_t v = r.raw();
    bool negativo = v < 0;
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose positive
    // counterpart does not fit in the signed type.
    uint64_t m = negativo ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    uint64_t entero = m / Currency::Scale;
    uint64_t fraccion = m % Currency::Scale;
    std::string e = std::to_string(entero);
    std::string agrupado;
    int n = 0;
    for (auto it = e.rbegin(); it != e.rend(); ++it) {
        // Digits are taken from the right, and a dot goes in before the 4th, 7th and so on;
        // testing n first avoids a dot at the very end. "1234567" becomes "1.234.567".
        if (n && n % 3 == 0) agrupado.insert(agrupado.begin(), '.');
        agrupado.insert(agrupado.begin(), *it);
        ++n;
    }
    std::string res = (negativo ? "-" : "") + agrupado;
    if (decimales > 0) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04u", unsigned(fraccion));
        // Takes the leading digits of the four written above, so decimales must not exceed 4;
        // booVincularGrid caps it there for the columns.
        res += "," + std::string(buf, size_t(decimales));
    }
    return res;
}

}  // namespace gestor_grid

namespace {

// 1440 twips to the inch over 96 pixels to the inch. The division in aplicarColumnas drops the
// remainder, so a width of 1 to 14 twips gives 0 pixels and hides the column.
constexpr long kTwipsPorPixel = 15;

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
    // Both sides count: with a style margin of 2 this gives 2 * (2 + 1) + 6 = 12 pixels.
    return 2 * (w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1) + 6;
}
int margenTitulo(const QHeaderView& h) {
    return 2 * h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h) + 8;
}

}  // namespace

clsGestorGrid::clsGestorGrid() = default;

clsGestorGrid::~clsGestorGrid() {
    // The view may outlive the helper: leave it without a model that is about to go.
    if (grid_ && modelo_ && grid_->model() == modelo_) grid_->setModel(nullptr);
    // The helper owns the model, which booVincularGrid creates on the first binding; if nothing
    // was ever bound the pointer is null and delete does nothing.
    delete modelo_;
}

// Without a view the option is just kept, and booVincularGrid applies it later. Going from 1 to
// another value leaves the selection mode already set in the view.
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

// Nothing is checked here: a wrong field or operator comes out when booCargarGrid builds the
// SELECT. Filters add up, and neither Limpiar nor a new binding removes them.
void clsGestorGrid::AgregarFiltro(const std::string& p_strCampo, const std::string& p_strOperador,
                                  const Variant& p_varValor, std::string&) {
    filtros_.push_back({p_strCampo, p_strOperador, p_varValor});
}

void clsGestorGrid::DefinirColumna(long p_lngColumna, long p_lngAncho, long p_lngAlineacion) {
    if (p_lngColumna < 1) return;
    // Columns may be defined in any order. Defining column 3 first makes three entries, and 1 and
    // 2 stay at -1, which means "not defined", until their own call.
    if (columnas_.size() < size_t(p_lngColumna)) columnas_.resize(size_t(p_lngColumna));
    columnas_[size_t(p_lngColumna - 1)] = {p_lngAncho, p_lngAlineacion};
    if (grid_) aplicarColumnas();
}

// Failures end in a message box and are not passed on to the caller. The order matters: properties
// first, then the model's columns, then the view, and last the option, headings and widths that
// need both.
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
        // The order of this list rules everything else: column number, field order in the SELECT
        // and item order in the instances.
        for (long i = 1; i <= lista.Count(); ++i) propiedades_.push_back(lista.textAt(i));
        if (propiedades_.empty())
            throw VbError(5, "El objeto '" + strObjeto_ + "' no tiene propiedades");
        strTabla_.clear();
        for (const auto& p : propiedades_) {
            // The first property with a non-empty tag names the source of the rows; if no tag is
            // found, the record type's own name is used.
            strTabla_ = gestor_->strTag(strObjeto_, p);
            if (!strTabla_.empty()) break;
        }
        if (strTabla_.empty()) strTabla_ = strObjeto_;

        // A second binding reuses the model, emptied of its old rows and columns.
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
            // An amount without decimals of its own gets 2, and no column gets more than 4: an
            // amount with 0 becomes 2, one with 6 becomes 4.
            c.decimales = c.tipo == Tipo::Importe && dec <= 0 ? 2 : std::min(dec, 4);
            modelo_->cols.push_back(c);
        }
        modelo_->disponer();
        // objFila copies this instance for a row, so the object manager has to build it just once
        // per binding.
        plantilla_ = Collection::create();
        gestor_->booCrearObjeto(strObjeto_, *plantilla_);

        // The header has sections only once the view has its model, so column widths and hiding
        // must come after this.
        p_Grid.setModel(modelo_);
        p_Grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
        p_Grid.verticalHeader()->setVisible(false);
        // Fixed row heights: the view never measures the rows.
        p_Grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        p_Grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        p_Grid.setWordWrap(false);
        EstablecerOpcion(lngOpcion_);
        // Headings go in before the widths, because aplicarColumnas measures them to find the
        // least width of a column.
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
            // A defined width wins over the property's own: 1500 twips give 100 pixels.
            px = c.ancho / kTwipsPorPixel;
        } else {
            // The display width of the property, in characters.
            long n = std::max<long>(gestor_->lngNumero(strObjeto_, propiedades_[i]), 1);
            // With 10 characters averaging 7 pixels this gives 78. The 8 extra pixels leave room
            // at the sides.
            px = n * fm.averageCharWidth() + 8;
        }
        grid_->setColumnHidden(int(i), px == 0);
        if (c.alineacion >= 0) modelo_->cols[i].alineacion = alineacionDe(c.alineacion);
        // Keeps the width before the heading widens it; ensancharColumnas starts from this value.
        modelo_->cols[i].ancho = int(px);
        if (px > 0) grid_->setColumnWidth(int(i), std::max(int(px), anchoTitulo(i)));
    }
}

// Gives 0 when unbound or out of range, so that inside std::max it has no effect.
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
        // Qt reports a width of 0 for a hidden column, which would make it look too narrow here.
        if (grid_->isColumnHidden(int(c))) continue;
        int ancho = std::max(modelo_->cols[c].ancho, anchoTitulo(c));
        // The range counts from 0 and leaves out hasta. Called with (0, 0) it reads no rows, so
        // just the headings are checked, as a change of language needs.
        for (long f = desde; f < hasta && f < lngNumFilas(); ++f) {
            const QString t =
                modelo_->data(modelo_->index(int(f), int(c)), Qt::DisplayRole).toString();
            ancho = std::max(ancho, fm.horizontalAdvance(t) + margen);
        }
        if (ancho > grid_->columnWidth(int(c))) grid_->setColumnWidth(int(c), ancho);
    }
}

// Binding, filters, column definitions and language stay. It also drops a code given to
// SeleccionarFila, so that call must come after this one.
void clsGestorGrid::Limpiar() {
    ++lngCarga_;  // a load still running inside the message pump stops
    if (modelo_) modelo_->vaciar();
    lngFilaSeleccionada_ = 0;
    booSeleccionPendiente_ = false;
    varCodigoPendiente_ = Variant();
    colFilas_.reset();
}

// Before binding the language is merely kept, and booVincularGrid then replaces it with its own
// argument.
void clsGestorGrid::EstablecerIdioma(const std::string& p_strIdioma) {
    strIdioma_ = p_strIdioma;
    if (!modelo_ || !gestor_) return;
    for (size_t i = 0; i < propiedades_.size() && i < modelo_->cols.size(); ++i)
        modelo_->cols[i].titulo =
            qs(gestor_->strDescripcion(strObjeto_, propiedades_[i], strIdioma_));
    modelo_->titulosCambiados();
    if (grid_) ensancharColumnas(0, 0);
}

// Selects nothing yet. The next call of seleccionarEnVista, at the end of a load, looks for the
// code and then forgets it, found or not.
void clsGestorGrid::SeleccionarFila(Variant& p_varCodigo) {
    booSeleccionPendiente_ = true;
    varCodigoPendiente_ = p_varCodigo;
}

// Starts from the first row, so a code that is not found leaves that one selected; with no rows
// the result is 0. If several rows hold the code, the first wins.
void clsGestorGrid::seleccionarEnVista() {
    long filas = lngNumFilas();
    lngFilaSeleccionada_ = filas > 0 ? 1 : 0;
    if (booSeleccionPendiente_ && filas > 0) {
        auto it = std::find_if(propiedades_.begin(), propiedades_.end(),
                               [](const std::string& p) { return mayusculas(p) == "CODIGO"; });
        // A record type without CODIGO is searched by its first column.
        size_t col = it == propiedades_.end() ? 0 : size_t(it - propiedades_.begin());
        const Variant& buscado = varCodigoPendiente_;
        for (long i = 0; i < filas; ++i) {
            const Variant v = modelo_->celda(size_t(i), col);
            bool igual = false;
            try {
                // Numeric values compare as numbers, whatever type holds them, and the rest as
                // text. An empty code is kept out of the numeric branch so that it cannot pass for
                // 0. A value that fails to convert raises an error, caught below, and counts as no
                // match.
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
        // selectRow can set off the window's selection handler, which may call CambioSeleccion;
        // the copy lets the right row be written back afterwards.
        long fila = lngFilaSeleccionada_;
        grid_->selectRow(int(fila - 1));
        grid_->scrollTo(modelo_->index(int(fila - 1), 0));
        lngFilaSeleccionada_ = fila;
    }
}

long clsGestorGrid::lngNumFilas() const { return modelo_ ? long(modelo_->numFilas()) : 0; }

CollectionPtr clsGestorGrid::objFila(long p_lngFila) {
    if (!modelo_ || !plantilla_ || p_lngFila < 1 || p_lngFila > lngNumFilas()) return nullptr;
    // A new copy per call: the caller may change it without touching the grid. Items are filled by
    // position, which relies on the template following the property order.
    auto inst = std::make_shared<Collection>(*plantilla_);
    long n = std::min<long>(inst->Count(), long(modelo_->cols.size()));
    for (long i = 1; i <= n; ++i)
        inst->Item(i) = modelo_->celda(size_t(p_lngFila - 1), size_t(i - 1));
    return inst;
}

CollectionPtr clsGestorGrid::colFilas() {
    // Callers share one collection until Limpiar or a load discards it. Built while a load is
    // running, it holds just the rows delivered so far, so booCargarGrid drops it again when it
    // ends.
    if (colFilas_) return colFilas_;
    colFilas_ = Collection::create();
    for (long i = 1; i <= lngNumFilas(); ++i) colFilas_->Add(objFila(i));
    return colFilas_;
}

// Records the row without moving the view's selection, so it can be called from the view's own
// selection handler.
void clsGestorGrid::CambioSeleccion(QTableView&, long p_lngFila) {
    lngFilaSeleccionada_ = p_lngFila;
}

long clsGestorGrid::lngFilaActual(const QTableView& p_Grid) {
    // Uses the view's current cell, not its list of selected rows; an invalid index means there is
    // none.
    QModelIndex i = p_Grid.currentIndex();
    return i.isValid() ? long(i.row()) + 1 : 0;
}
