// The one book window of invoices, configured by its table.
#include "app/books/libro_facturas.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "app/core/F_AVANCE.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/editors/acciones_libro.h"
#include "components/clsGestorGrid.h"
#include "components/gestor_pantallas.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

// Integer division drops the fraction of a pixel: the window's 11805 by 7440 twips become 787 by
// 496 pixels.
constexpr int px(int twips) { return twips / 15; }

using trampa::paso;

// Pending events run inside this call, so handlers can run before it returns. Without an
// application object there is no queue to empty and nothing happens.
void procesarMensajes() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

using lecturas::instancia;

// An entry that is not a clsPantalla raises the same error as a missing object, so callers can
// chain straight onto the result without testing for null.
std::shared_ptr<clsPantalla> pantallaDe(Collection& pantallas, const std::string& nombre) {
    auto pantalla = std::dynamic_pointer_cast<clsPantalla>(pantallas.Item(nombre).toObject());
    if (!pantalla) vbRaise(vberr::ObjectRequired);
    return pantalla;
}

}  // namespace

// The list holds only keys; the values are looked up when the grid is set up. Both month limits
// are inclusive and apply to different fields: with months 1 to 3 selected, a row needs
// PERIODO_DESDE of at least 1 and PERIODO_HASTA of at most 3. None of the four sets
// vacioSinLimite, so a blank value still goes in as a filter.
std::vector<DefinicionLibro::Filtro> DefinicionLibro::filtrosDelPeriodo() {
    return {
        {.campo = "NIF_DEC", .operador = "=", .instancia = "DECLARANTE", .propiedad = "NIF"},
        {.campo = "EJERCICIO",
         .operador = "=",
         .instancia = "SELECCION_FACTURAS",
         .propiedad = "EJERCICIO"},
        {.campo = "PERIODO_DESDE",
         .operador = ">=",
         .instancia = "SELECCION_FACTURAS",
         .propiedad = "PERIODO_DESDE"},
        {.campo = "PERIODO_HASTA",
         .operador = "<=",
         .instancia = "SELECCION_FACTURAS",
         .propiedad = "PERIODO_HASTA"},
    };
}

// Builds the controls with placeholder texts only; data and language come at the first show, after
// the opener has set Datos and strIdioma. The table is kept by reference, so it must outlive the
// window.
LibroFacturas::LibroFacturas(const DefinicionLibro& p_Definicion, QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      def_(p_Definicion) {
    // Initialisation: errors are ignored.
    trampa::callado([&] { objGestorGrid = std::make_shared<clsGestorGrid>(); });

    setObjectName(def_.nombre);
    setWindowTitle(QString::fromUtf8(def_.titulo));
    setFixedSize(px(11805), px(7440));

    picDeclarante_ = new QFrame(this);
    picDeclarante_->setObjectName("picDeclarante");
    picDeclarante_->setFrameShape(QFrame::StyledPanel);
    picDeclarante_->setGeometry(8, 8, width() - 16, 64);
    const char* titulos[5] = {"Declarante:#", "Ejercicio:#", "Situación tributaria:#", "Desde:#",
                              "Hasta:#"};
    const QRect sitios[5] = {
        {8, 6, 90, 18}, {560, 6, 70, 18}, {8, 36, 140, 18}, {300, 36, 50, 18}, {520, 36, 50, 18}};
    for (int i = 0; i < 5; ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(titulos[i]), picDeclarante_);
        // The position in lbl is the same for every book; only the object name carries the book's
        // own control index. Code here can therefore use lbl[3] for "Desde:#" whatever the table
        // says.
        lbl[i]->setObjectName(QString("lbl_%1").arg(def_.etiquetas[size_t(i)]));
        lbl[i]->setGeometry(sitios[i]);
    }
    // The year's caption and its value, lblDat[2], start hidden; the load puts the year in the
    // window's title.
    lbl[1]->setVisible(false);
    // Entries 3 and 4 have the same rectangle on purpose: they hold one value in two languages,
    // and booInicializarControles leaves one of them visible.
    const QRect datos[7] = {{100, 6, 100, 18},  {205, 6, 340, 18},  {635, 6, 60, 18},
                            {150, 36, 140, 18}, {150, 36, 140, 18}, {355, 36, 150, 18},
                            {575, 36, 150, 18}};
    for (int i = 0; i < 7; ++i) {
        lblDat[i] = new QLabel("#", picDeclarante_);
        lblDat[i]->setObjectName(QString("lblDat_%1").arg(i));
        lblDat[i]->setGeometry(datos[i]);
        lblDat[i]->setStyleSheet("color: blue;");
    }
    lblDat[2]->setVisible(false);

    picResumenFac_ = new QFrame(this);
    picResumenFac_->setObjectName("picResumenFac");
    // The frame starts below the header strip and keeps 64 pixels free at the bottom: 496 - 78 -
    // 64 gives a height of 354, ending at 432, above the buttons that start at 440.
    picResumenFac_->setGeometry(8, 78, width() - 16, height() - 78 - 64);
    grid_ = new QTableView(picResumenFac_);
    grid_->setObjectName(def_.nombreGrid);
    grid_->setGeometry(0, 0, picResumenFac_->width(), picResumenFac_->height());

    // Indexes must lie in 0..9, the size of Cmd. The buttons are created without a parent and get
    // one from the frame that lists them, so botones and marcos have to name the same indexes.
    for (const auto& b : def_.botones) {
        QPushButton* boton = new QPushButton(QString::fromUtf8(b.titulo));
        boton->setObjectName(QString("Cmd_%1").arg(b.indice));
        boton->setProperty("Index", b.indice);
        boton->setProperty("Tag", b.tag);
        const int i = b.indice;
        connect(boton, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        Cmd[size_t(i)] = boton;
    }
    for (size_t f = 0; f < def_.marcos.size(); ++f) {
        auto* marco = new QGroupBox(this);
        marco->setObjectName(QString("fraAcciones_%1").arg(f));
        for (int i : def_.marcos[f]) Cmd[size_t(i)]->setParent(marco);
        fraAcciones_.push_back(marco);
    }
    // This first layout uses the designed captions; Form_Load repeats it once the texts of the
    // window's language are in place.
    colocarBotones();

    connect(grid_, &QTableView::doubleClicked, this, [this] { grid_DblClick(); });
}

// The buttons and their frames share the window's width, each button as wide as its caption
// needs and the rest shared out, so that no caption (in either language) is cut.
void LibroFacturas::colocarBotones() {
    const int hueco = 6, margen = 8, relleno = 16;
    const int marcos = int(def_.marcos.size());
    std::vector<int> necesario(Cmd.size(), 0);
    int suma = 0, botones = 0;
    for (const auto& m : def_.marcos) {
        for (int i : m) {
            QPushButton* b = Cmd[size_t(i)];
            // The measure uses the button's own font and current text, so the layout has to run
            // again after a caption changes.
            necesario[size_t(i)] = b->fontMetrics().horizontalAdvance(b->text()) + relleno;
            suma += necesario[size_t(i)];
            ++botones;
        }
    }
    // Takes off everything that is not button: the outer margins, the gaps between and inside the
    // frames, and 2 pixels after each button. With two frames and nine buttons, 787 - 16 - 18 - 18
    // leaves 735; if the captions need 600, each button gets 135 / 9 = 15 more.
    const int libre = width() - 2 * margen - (2 * marcos - 1) * hueco - 2 * botones;
    // When the captions need more than there is, the result is negative and the buttons shrink by
    // equal amounts. A table without buttons gives 0 instead of a division by zero.
    const int extra = botones ? (libre - suma) / botones : 0;
    int x = margen;
    const int y = height() - 56, alto = 48;
    for (int f = 0; f < marcos; ++f) {
        int xb = hueco / 2;
        for (int i : def_.marcos[size_t(f)]) {
            // The floor of 20 pixels keeps a button from vanishing or getting a negative width
            // when the shared amount is strongly negative.
            const int ancho = std::max(necesario[size_t(i)] + extra, 20);
            Cmd[size_t(i)]->setGeometry(xb, 10, ancho, 30);
            xb += ancho + 2;
        }
        // The frame's width comes from its buttons, so it can only be set after the inner loop; x
        // then moves on by that width plus one gap.
        fraAcciones_[size_t(f)]->setGeometry(x, y, xb + hueco / 2, alto);
        x += xb + hueco / 2 + hueco;
    }
}

// A caption label of the header grows to its text, and the value beside "Desde:#" and
// "Hasta:#" moves along, so that no caption is cut in either language.
void LibroFacturas::colocarEtiquetas() {
    // Widths only grow, so running this again with shorter texts leaves the labels as they are.
    for (int i = 0; i < 5; ++i) {
        QRect r = lbl[i]->geometry();
        r.setWidth(std::max(r.width(), lbl[i]->sizeHint().width()));
        lbl[i]->setGeometry(r);
    }
    for (auto [e, d] : {std::pair{3, 5}, std::pair{4, 6}}) {
        QRect r = lblDat[d]->geometry();
        // QRect::right() is left + width - 1. The designed "Desde:#" ends at 349, and 349 + 6 is
        // exactly the designed 355 of its value; a caption 70 wide ends at 369 and pushes the
        // value to 375. The value keeps its width.
        r.moveLeft(std::max(r.left(), lbl[e]->geometry().right() + 6));
        lblDat[d]->setGeometry(r);
    }
}

// The window lets go of the grid manager here, before the QWidget destructor deletes the child
// grid, so the table still exists while the manager is released.
LibroFacturas::~LibroFacturas() {
    // Termination: errors are ignored.
    trampa::callado([&] { objGestorGrid.reset(); });
}

// booSalir_ is set only by button 0; without it the event is refused and the window stays open.
void LibroFacturas::closeEvent(QCloseEvent* event) {
    if (booSalir_)
        event->accept();
    else
        event->ignore();
}

// Only the first show loads. A book that is hidden and shown again keeps its grid and selection,
// and the flag is set before Form_Load because the load itself processes window messages.
void LibroFacturas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (booCargado_) return;
    booCargado_ = true;
    ui::centreOnScreen(*this);
    Form_Load();
}

// Runs the load as separate steps, so one that fails does not keep the later ones from running.
// The order matters: the texts of the language come first, then the data, and the layout last,
// because it measures the final captions.
void LibroFacturas::Form_Load() {
    trampa::Pasos p("Carga de la pantalla");
    auto reloj = std::make_unique<ui::WaitCursor>();
    p([&] {
        pantallaDe(objGestorPantallas->colPantallas(), def_.nombre)
            ->booInicializarPantalla(*this, strIdioma, true);
    });
    p([&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, def_.nombre, strIdioma);
    });
    // Stays 0 if the year cannot be read, and the title then ends in 0.
    int32_t ejercicio = 0;
    p([&] {
        objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                                         *instancia(Datos, "SELECCION_FACTURAS"));
    });
    // The year is appended to the caption found at that moment, so a second run would add it
    // twice; the guard in showEvent prevents that.
    p([&] { setWindowTitle(windowTitle() + " " + QString::number(ejercicio)); });
    p([&] { booCargarGridFacturas(); });
    p([&] { booInicializarControles(); });
    p([&] { MemAPantalla(); });
    // The captions are now those of the window's language.
    p([&] { colocarBotones(); });
    p([&] { colocarEtiquetas(); });
    reloj.reset();
}

// Sets up the grid manager once per window: options, row buttons, filters, columns and binding,
// then the first load. Later reloads call CargarGridDeclaracion alone and reuse this setup. The
// result is false if a step failed.
bool LibroFacturas::booCargarGridFacturas() {
    trampa::Pasos p("booCargarGridFacturas");
    p([&] {
        if (!objGestorGrid) vbRaise(vberr::ObjectRequired);
        objGestorGrid->EstablecerOpcion(1);
    });
    p([&] {
        for (int n : def_.botonesFila) objGestorGrid->AgregarBotonFila("Cmd", n);
    });
    p([&] {
        // The filter values are read straight from the stored values, by key.
        std::string vacio;
        for (const auto& f : def_.filtros) {
            const Variant valor = instancia(Datos, f.instancia)->Item(f.propiedad);
            // Spaces count as blank. Only filters marked in the table are left out; for the others
            // a blank value goes to the grid like any other.
            if (f.vacioSinLimite && text::trim(valor.toString()).empty()) continue;
            objGestorGrid->AgregarFiltro(f.campo, f.operador, valor, vacio);
        }
    });
    // Both ends are included: a range from 3 to 5 gives columns 3, 4 and 5 the same width and
    // alignment.
    p([&] {
        for (const auto& c : def_.columnas)
            for (long n = c.desde; n <= c.hasta; ++n)
                objGestorGrid->DefinirColumna(n, c.ancho, c.alineacion);
    });
    p([&] {
        objGestorGrid->booVincularGrid(objGestorPantallas, objGeneradorSQL, objBDEscritura,
                                       objGestorObjetos, *this, def_.tipoFila, def_.tipoFila,
                                       strIdioma, *grid_);
        // A table view gets its selection model together with its data model, so the connection
        // has to wait for the binding. Qt::UniqueConnection avoids a second call per change, and
        // it works only with a member function, not with a lambda.
        if (auto* sm = grid_->selectionModel()) {
            connect(sm, &QItemSelectionModel::currentRowChanged, this,
                    &LibroFacturas::grid_SelChange, Qt::UniqueConnection);
        }
    });
    if (def_.turnoMensajes) p([&] { procesarMensajes(); });
    p([&] {
        bool mantener = false;
        CargarGridDeclaracion(mantener);
    });
    return p.bien();
}

// Reads the key of the invoice to keep before it empties the grid, then loads and widens the
// columns. The flag is only read, although it comes by reference.
void LibroFacturas::CargarGridDeclaracion(bool& p_booMantenerSeleccion) {
    trampa::Pasos p("Cargar Grid Declaración");
    std::unique_ptr<ui::WaitCursor> reloj;
    if (def_.relojCarga) reloj = std::make_unique<ui::WaitCursor>();
    std::unique_ptr<F_AVANCE> avance;
    p([&] {
        avance = std::make_unique<F_AVANCE>();
        avance->strTitulo(strObtenerMensaje("PAN", 23, strIdioma));
        avance->lngMinimo = 1;
        avance->lngMaximo = 40;
        avance->booHabilitarCancelar = false;
        avance->strCancelar(strObtenerMensaje("PAN", 24, strIdioma));
        avance->booAutoIncremento = true;
        avance->booAutoReverse = true;
        avance->dblSegundos = 0.1;
        avance->show();
        // Lets the progress window paint itself before the load occupies the thread.
        procesarMensajes();
    });
    auto orden = Collection::create();
    auto claves = Collection::create();
    p([&] {
        for (const char* campo : def_.orden) orden->Add(Variant(campo));
    });
    if (p_booMantenerSeleccion)
        p([&] { RecuperarClavesGrid(*instancia(Datos, def_.claveFactura), *claves); });
    // Each statement its own step: a selection that cannot be kept still loads the grid.
    p([&] {
        if (!objGestorGrid) vbRaise(vberr::ObjectRequired);
        objGestorGrid->Limpiar();
    });
    p([&] { objGestorGrid->EstablecerIdioma(strIdioma); });
    // The key is handed over before the load, while the grid is still empty. Item(1) is the CODIGO
    // added by RecuperarClavesGrid; if that read failed the collection is empty and this step
    // fails alone.
    if (p_booMantenerSeleccion) p([&] { objGestorGrid->SeleccionarFila(claves->Item(1)); });
    p([&] { objGestorGrid->booCargarGrid(*orden, true); });
    p([&] { ensancharColumnas(); });
    // The progress window closes in any case.
    orden.reset();
    claves.reset();
    reloj.reset();
    // The pointer is null when the progress window could not be created, and there is nothing to
    // close then.
    p([&] {
        if (avance) avance->Descargar(true);
    });
    avance.reset();
    // Lets the closing of the progress window and the new rows reach the screen before control
    // returns.
    procesarMensajes();
}

// A shown column grows to what its heading and its cells need, so that no date or amount is
// cut; the designed width stays the least.
void LibroFacturas::ensancharColumnas() {
    // Before a model is bound there are no columns to measure.
    QAbstractItemModel* modelo = grid_->model();
    if (!modelo) return;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        // Hidden columns and columns of zero width are left alone; widening them would bring to
        // view what the table of columns keeps out.
        if (grid_->isColumnHidden(c) || grid_->columnWidth(c) == 0) continue;
        // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, so it is
        // called through the base; being virtual, the table's own version still runs.
        const auto* vista = static_cast<const QAbstractItemView*>(grid_);
        const int necesita =
            std::max(vista->sizeHintForColumn(c), grid_->horizontalHeader()->sectionSizeHint(c));
        // With a designed width of 60, cells needing 82 and a heading needing 70, the column
        // becomes 82; with 50 and 55 it stays at 60.
        if (necesita > grid_->columnWidth(c)) grid_->setColumnWidth(c, necesita);
    }
}

// Reading and adding form one step, so a failed read leaves the collection without a key instead
// of adding 0.
void LibroFacturas::RecuperarClavesGrid(Collection& p_Objeto, Collection& p_Claves) {
    paso("Recuperar Claves del Grid", [&] {
        int32_t codigo = 0;
        objGestorObjetos->RecuperarValor(def_.claveFactura, "CODIGO", codigo, p_Objeto);
        p_Claves.Add(Variant(codigo), "CODIGO");
    });
}

// Shows one of the two labels that share a place: lblDat[3] for "C", lblDat[4] for any other
// language code.
bool LibroFacturas::booInicializarControles() {
    return paso("booInicializarControles", [&] {
        bool cas = strIdioma == "C";
        lblDat[3]->setVisible(cas);
        lblDat[4]->setVisible(!cas);
    });
}

// Uses the screen from colPantallasDatos, not the one from colPantallas that Form_Load
// initialises.
void LibroFacturas::MemAPantalla() {
    paso("MEM->PAN", [&] {
        auto pantalla = pantallaDe(objGestorPantallas->colPantallasDatos(), def_.nombre);
        pantalla->boomem_pan(*this, lecturas::datos(Datos), objGestorObjetos, strIdioma);
    });
}

void LibroFacturas::ImprimirListado() {
    paso("ImprimirListado", [&] {
        ui::WaitCursor reloj;
        def_.imprimir(Datos, strIdioma);
    });
}

// Rows count from 1, so with three rows a selection of 0 or 4 is no selection. An empty grid or a
// missing manager also gives false.
bool LibroFacturas::booHayFilaSeleccionada() const {
    if (!objGestorGrid) return false;
    long n = objGestorGrid->lngNumFilas();
    long f = objGestorGrid->lngFilaSeleccionada();
    return n >= 1 && f >= 1 && f <= n;
}

void LibroFacturas::Cmd_Click(int p_intIndice) {
    paso("Cmd_Click", [&] {
        if (p_intIndice == 0) {
            // Must come before close(), because closeEvent runs inside that call and refuses while
            // the flag is false.
            booSalir_ = true;
            close();
        } else {
            accion(p_intIndice);
        }
    });
}

// Goes straight to the book's modify action, not through Cmd_Click, so an error here shows no
// message.
void LibroFacturas::grid_DblClick() {
    trampa::callado([&] { ModificarFactura(); });
}

// Passes the view's current row on to the manager, whose selected row is what the actions ask for.
void LibroFacturas::grid_SelChange() {
    trampa::callado([&] {
        if (objGestorGrid)
            objGestorGrid->CambioSeleccion(*grid_, clsGestorGrid::lngFilaActual(*grid_));
    });
}

namespace {

// The actions' view of a book window.
class VistaDeLibro : public VistaLibro {
public:
    // Keeps a reference, so the view must not outlive the window it was made for.
    explicit VistaDeLibro(LibroFacturas& libro) : libro_(libro) {}
    QWidget& ventanaLibro() override { return libro_; }
    CollectionPtr& datosLibro() override { return libro_.Datos; }
    std::string idiomaLibro() const override { return libro_.strIdioma; }
    long lngNumFilas() override { return grid().lngNumFilas(); }
    long lngFilaSeleccionada() override { return grid().lngFilaSeleccionada(); }
    CollectionPtr filaLibro(long p_lngFila) override {
        CollectionPtr filas = grid().colFilas();
        // A grid without its rows collection raises an error here instead of being dereferenced as
        // null.
        if (!filas) vbRaise(vberr::ObjectRequired);
        return filas->Item(p_lngFila).toCollection();
    }
    // The parameter is a local copy, which gives the window's method the modifiable bool it asks
    // for without touching the caller's flag.
    void CargarGridDeclaracion(bool p_booMantenerSeleccion) override {
        libro_.CargarGridDeclaracion(p_booMantenerSeleccion);
    }

private:
    clsGestorGrid& grid() {
        if (!libro_.objGestorGrid) vbRaise(vberr::ObjectRequired);
        return *libro_.objGestorGrid;
    }
    LibroFacturas& libro_;
};

}  // namespace

// Each call makes a new view that belongs to the caller; it only borrows the window.
std::unique_ptr<VistaLibro> LibroFacturas::vista() {
    return std::make_unique<VistaDeLibro>(*this);
}
