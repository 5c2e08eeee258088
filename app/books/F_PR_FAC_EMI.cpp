// The issued-invoice book window: load, grid set-up and reload, buttons and printing.
#include "app/books/F_PR_FAC_EMI.h"

#include <exception>

#include <QCloseEvent>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "app/calc/F_RESUMEN.h"
#include "app/core/F_AVANCE.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsDeclarante.h"
#include "app/core/placeholders.h"
#include "app/editors/acciones_emitidas.h"
#include "components/clsGestorGrid.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#if defined(KESTRO_CON_DETALLE_EMITIDAS)
#include "app/listings/ImprimirDetalles.h"
#endif

namespace {

constexpr int px(int twips) { return twips / 15; }

void caja(const std::exception& e, const char* titulo) {
    const auto* vb = dynamic_cast<const VbError*>(&e);
    ui::MsgBox(vb ? vb->description() : std::string(e.what()), ui::OKOnly | ui::Information,
               titulo);
}

// Runs one step of a procedure that traps its own errors; false when it failed.
template <class F>
bool paso(const char* titulo, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        caja(e, titulo);
        return false;
    }
}

void procesarMensajes() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

CollectionPtr instancia(const CollectionPtr& datos, const char* nombre) {
    if (!datos) vbRaise(vberr::ObjectRequired);
    return datos->Item(std::string_view(nombre)).toCollection();
}

}  // namespace

F_PR_FAC_EMI::F_PR_FAC_EMI(QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Initialisation: errors are ignored.
    try {
        objFacturasEmitidas = std::make_shared<clsFacturasEmitidas>();
    } catch (...) {
    }
    strNombre_ = "F_PR_FAC_EMI";
    try {
        objGestorGrid = std::make_shared<clsGestorGrid>();
    } catch (...) {
    }

    setObjectName("F_PR_FAC_EMI");
    setWindowTitle(QString::fromUtf8("Mantenimiento de Facturas Emitidas_"));
    setFixedSize(px(11805), px(7440));

    picDeclarante_ = new QFrame(this);
    picDeclarante_->setObjectName("picDeclarante");
    picDeclarante_->setFrameShape(QFrame::StyledPanel);
    picDeclarante_->setGeometry(8, 8, width() - 16, 64);
    const char* titulos[5] = {"Declarante:#", "Ejercicio:#", "Situación tributaria:#",
                              "Desde:#", "Hasta:#"};
    const QRect sitios[5] = {{8, 6, 90, 18},   {560, 6, 70, 18}, {8, 36, 140, 18},
                             {300, 36, 50, 18}, {520, 36, 50, 18}};
    for (int i = 0; i < 5; ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(titulos[i]), picDeclarante_);
        lbl[i]->setObjectName(QString("lbl_%1").arg(i));
        lbl[i]->setGeometry(sitios[i]);
    }
    lbl[1]->setVisible(false);
    const QRect datos[7] = {{100, 6, 100, 18}, {205, 6, 340, 18}, {635, 6, 60, 18},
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
    picResumenFac_->setGeometry(8, 78, width() - 16, height() - 78 - 64);
    grdFacturasEmitidas = new QTableView(picResumenFac_);
    grdFacturasEmitidas->setObjectName("grdFacturasEmitidas");
    grdFacturasEmitidas->setGeometry(0, 0, picResumenFac_->width(), picResumenFac_->height());

    // Left to right: new, copy, modify, annul | rectify, delete | totals, print | exit.
    const char* captions[9] = {"Salir_",        "Imprimir_",  "Totales_",
                               "Borrar_",       "Rectificar_", "Anu./React._",
                               "Modificar_",    "Nueva_",      "Copia De..._"};
    const char* tags[9] = {"G39", "L17", "L17", "L17", "G204", "L57", "L17", "L17", "L17"};
    for (int i = 0; i < 9; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(captions[i]));
        Cmd[i]->setObjectName(QString("Cmd_%1").arg(i));
        Cmd[i]->setProperty("Index", i);
        Cmd[i]->setProperty("Tag", tags[i]);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    const std::vector<std::vector<int>> grupos = {{7, 8, 6, 5}, {4, 3}, {2, 1}, {0}};
    // The nine buttons and four frames share the window's width, so "Salir_" is never cut.
    const int hueco = 6, margen = 8;
    const int ancho = (width() - 2 * margen - 3 * hueco - 4 * hueco) / 9 - 2;
    int x = margen;
    const int y = height() - 56, alto = 48;
    for (int f = 0; f < 4; ++f) {
        fraAcciones_[f] = new QGroupBox(this);
        fraAcciones_[f]->setObjectName(QString("fraAcciones_%1").arg(f));
        int n = int(grupos[size_t(f)].size());
        fraAcciones_[f]->setGeometry(x, y, n * (ancho + 2) + hueco, alto);
        for (int k = 0; k < n; ++k) {
            QPushButton* b = Cmd[grupos[size_t(f)][size_t(k)]];
            b->setParent(fraAcciones_[f]);
            b->setGeometry(hueco / 2 + k * (ancho + 2), 10, ancho, 30);
        }
        x += n * (ancho + 2) + hueco + hueco;
    }

    connect(grdFacturasEmitidas, &QTableView::doubleClicked, this,
            [this] { grdFacturasEmitidas_DblClick(); });
}

F_PR_FAC_EMI::~F_PR_FAC_EMI() {
    // Termination: errors are ignored.
    try {
        objGestorGrid.reset();
        objFacturasEmitidas.reset();
    } catch (...) {
    }
}

void F_PR_FAC_EMI::closeEvent(QCloseEvent* event) {
    if (booSalir_)
        event->accept();
    else
        event->ignore();
}

void F_PR_FAC_EMI::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (booCargado_) return;
    booCargado_ = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    Form_Load();
}

void F_PR_FAC_EMI::Form_Load() {
    const char* t = "Carga de la pantalla";
    auto reloj = std::make_unique<ui::WaitCursor>();
    paso(t, [&] {
        auto p = objGestorPantallas->colPantallas().Item(strNombre_).toObject();
        auto pantalla = std::dynamic_pointer_cast<clsPantalla>(p);
        if (!pantalla) vbRaise(vberr::ObjectRequired);
        pantalla->booInicializarPantalla(*this, strIdioma, true);
    });
    paso(t, [&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombre_, strIdioma);
    });
    int32_t ejercicio = 0;
    paso(t, [&] {
        objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                                         *instancia(Datos, "SELECCION_FACTURAS"));
    });
    paso(t, [&] {
        setWindowTitle(windowTitle() + " " + QString::number(ejercicio));
    });
    paso(t, [&] { booCargarGridFacturas(); });
    paso(t, [&] { booInicializarControles(); });
    paso(t, [&] { MemAPantalla(); });
    reloj.reset();
}

bool F_PR_FAC_EMI::booCargarGridFacturas() {
    const char* t = "booCargarGridFacturas";
    bool ok = true;
    auto p = [&](auto&& f) { ok = paso(t, f) && ok; };
    p([&] {
        if (!objGestorGrid) vbRaise(vberr::ObjectRequired);
        objGestorGrid->EstablecerOpcion(1);
    });
    p([&] {
        for (int n : {6, 4, 5, 3, 2, 1, 8}) objGestorGrid->AgregarBotonFila("Cmd", n);
    });
    p([&] {
        // The filter values are read straight from the stored values, by key.
        CollectionPtr dec = instancia(Datos, "DECLARANTE");
        CollectionPtr sel = instancia(Datos, "SELECCION_FACTURAS");
        std::string vacio;
        objGestorGrid->AgregarFiltro("NIF_DEC", "=", dec->Item("NIF"), vacio);
        objGestorGrid->AgregarFiltro("EJERCICIO", "=", sel->Item("EJERCICIO"), vacio);
        objGestorGrid->AgregarFiltro("PERIODO_DESDE", ">=", sel->Item("PERIODO_DESDE"), vacio);
        objGestorGrid->AgregarFiltro("PERIODO_HASTA", "<=", sel->Item("PERIODO_HASTA"), vacio);
        objGestorGrid->AgregarFiltro("SERIE_DESDE", ">=", sel->Item("SERIE_DESDE"), vacio);
        objGestorGrid->AgregarFiltro("SERIE_HASTA", "<=", sel->Item("SERIE_HASTA"), vacio);
    });
    p([&] {
        struct Col {
            long desde, hasta, ancho, alineacion;
        };
        const Col cols[] = {{1, 1, 0, 1},     {2, 3, 600, 3},    {4, 4, 1450, 0},
                            {5, 6, 900, 7},   {7, 7, 1000, 3},   {8, 8, 1150, 3},
                            {9, 9, 3000, 0},  {10, 15, 0, 1},    {16, 16, 1600, 7},
                            {17, 19, 1500, 7}};
        for (const auto& c : cols)
            for (long n = c.desde; n <= c.hasta; ++n)
                objGestorGrid->DefinirColumna(n, c.ancho, c.alineacion);
    });
    p([&] {
        objGestorGrid->booVincularGrid(objGestorPantallas, objGeneradorSQL, objBDEscritura,
                                       objGestorObjetos, *this, "CABECERA_EMITIDAS",
                                       "CABECERA_EMITIDAS", strIdioma, *grdFacturasEmitidas);
        if (auto* sm = grdFacturasEmitidas->selectionModel()) {
            connect(sm, &QItemSelectionModel::currentRowChanged, this,
                    &F_PR_FAC_EMI::grdFacturasEmitidas_SelChange, Qt::UniqueConnection);
        }
    });
    p([&] { procesarMensajes(); });
    p([&] {
        bool mantener = false;
        CargarGridDeclaracion(mantener);
    });
    return ok;
}

void F_PR_FAC_EMI::CargarGridDeclaracion(bool& p_booMantenerSeleccion) {
    const char* t = "Cargar Grid Declaración";
    auto reloj = std::make_unique<ui::WaitCursor>();
    std::unique_ptr<F_AVANCE> avance;
    paso(t, [&] {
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
        procesarMensajes();
    });
    auto orden = Collection::create();
    auto claves = Collection::create();
    paso(t, [&] {
        orden->Add(Variant("SERIE"));
        orden->Add(Variant("N_INICIO"));
    });
    if (p_booMantenerSeleccion)
        paso(t, [&] { RecuperarClavesGrid(*instancia(Datos, "EMITIDAS"), *claves); });
    // Each statement its own step: a selection that cannot be kept still loads the grid.
    paso(t, [&] {
        if (!objGestorGrid) vbRaise(vberr::ObjectRequired);
        objGestorGrid->Limpiar();
    });
    paso(t, [&] { objGestorGrid->EstablecerIdioma(strIdioma); });
    if (p_booMantenerSeleccion)
        paso(t, [&] { objGestorGrid->SeleccionarFila(claves->Item(1)); });
    paso(t, [&] { objGestorGrid->booCargarGrid(*orden, true); });
    // The progress window closes in any case.
    orden.reset();
    claves.reset();
    reloj.reset();
    paso(t, [&] {
        if (avance) avance->Descargar(true);
    });
    avance.reset();
    procesarMensajes();
}

void F_PR_FAC_EMI::RecuperarClavesGrid(Collection& p_Objeto, Collection& p_Claves) {
    paso("Recuperar Claves del Grid", [&] {
        int32_t codigo = 0;
        objGestorObjetos->RecuperarValor("EMITIDAS", "CODIGO", codigo, p_Objeto);
        p_Claves.Add(Variant(codigo), "CODIGO");
    });
}

bool F_PR_FAC_EMI::booInicializarControles() {
    return paso("booInicializarControles", [&] {
        bool cas = strIdioma == "C";
        lblDat[3]->setVisible(cas);
        lblDat[4]->setVisible(!cas);
    });
}

void F_PR_FAC_EMI::MemAPantalla() {
    paso("MEM->PAN", [&] {
        auto p = objGestorPantallas->colPantallasDatos().Item(strNombre_).toObject();
        auto pantalla = std::dynamic_pointer_cast<clsPantalla>(p);
        if (!pantalla) vbRaise(vberr::ObjectRequired);
        if (!Datos) vbRaise(vberr::ObjectRequired);
        pantalla->boomem_pan(*this, *Datos, objGestorObjetos, strIdioma);
    });
}

void F_PR_FAC_EMI::ImprimirListado() {
#if defined(KESTRO_CON_DETALLE_EMITIDAS)
    paso("ImprimirListado", [&] {
        ui::WaitCursor reloj;
        booImprimirDetalleEmitidas(Datos, strIdioma);
    });
#else
    accionPendiente();
#endif
}

bool F_PR_FAC_EMI::booHayFilaSeleccionada() const {
    if (!objGestorGrid) return false;
    long n = objGestorGrid->lngNumFilas();
    long f = objGestorGrid->lngFilaSeleccionada();
    return n >= 1 && f >= 1 && f <= n;
}

void F_PR_FAC_EMI::accionPendiente() {
    ui::MsgBox(strTextoNoDisponible(strIdioma), ui::OKOnly | ui::Information,
               windowTitle().toStdString());
}

// The editor's actions see the book through this view of it.
class F_PR_FAC_EMI::VistaLibro : public ::LibroEmitidas {
public:
    explicit VistaLibro(F_PR_FAC_EMI& libro) : libro_(libro) {}
    QWidget& ventanaLibro() override { return libro_; }
    CollectionPtr& datosLibro() override { return libro_.Datos; }
    std::string idiomaLibro() const override { return libro_.strIdioma; }
    long lngNumFilas() override { return grid().lngNumFilas(); }
    long lngFilaSeleccionada() override { return grid().lngFilaSeleccionada(); }
    CollectionPtr filaLibro(long p_lngFila) override {
        CollectionPtr filas = grid().colFilas();
        if (!filas) vbRaise(vberr::ObjectRequired);
        return filas->Item(p_lngFila).toCollection();
    }
    void CargarGridDeclaracion(bool p_booMantenerSeleccion) override {
        libro_.CargarGridDeclaracion(p_booMantenerSeleccion);
    }

private:
    clsGestorGrid& grid() {
        if (!libro_.objGestorGrid) vbRaise(vberr::ObjectRequired);
        return *libro_.objGestorGrid;
    }
    F_PR_FAC_EMI& libro_;
};

void F_PR_FAC_EMI::NuevaFactura() {
    VistaLibro vista(*this);
    ::NuevaFactura(vista);
}

void F_PR_FAC_EMI::ModificarFactura() {
    VistaLibro vista(*this);
    ::ModificarFactura(vista);
}

void F_PR_FAC_EMI::NuevaFacturaEmitidaDeCopia() {
    VistaLibro vista(*this);
    ::NuevaFacturaEmitidaDeCopia(vista);
}

// The issued book does not reload after its totals.
void F_PR_FAC_EMI::TotalizarFacturas() { ::TotalizarFacturas(*this, Datos, strIdioma, 1); }

// The other actions are built with their own parts of the program; the box stands in until
// then. Those that need a selected row do nothing without one.
void F_PR_FAC_EMI::BorrarFactura() {
    if (booHayFilaSeleccionada()) accionPendiente();
}
void F_PR_FAC_EMI::RectificarFactura() {
    if (booHayFilaSeleccionada()) accionPendiente();
}
void F_PR_FAC_EMI::AnularFactura() {
    if (booHayFilaSeleccionada()) accionPendiente();
}

void F_PR_FAC_EMI::Cmd_Click(int p_intIndice) {
    paso("Cmd_Click", [&] {
        switch (p_intIndice) {
        case 0:
            booSalir_ = true;
            close();
            break;
        case 1: ImprimirListado(); break;
        case 2: TotalizarFacturas(); break;
        case 3: BorrarFactura(); break;
        case 4: RectificarFactura(); break;
        case 5: AnularFactura(); break;
        case 6: ModificarFactura(); break;
        case 7: NuevaFactura(); break;
        case 8: NuevaFacturaEmitidaDeCopia(); break;
        default: break;
        }
    });
}

void F_PR_FAC_EMI::grdFacturasEmitidas_DblClick() {
    try {
        ModificarFactura();
    } catch (...) {
    }
}

void F_PR_FAC_EMI::grdFacturasEmitidas_SelChange() {
    try {
        if (objGestorGrid)
            objGestorGrid->CambioSeleccion(*grdFacturasEmitidas,
                                           clsGestorGrid::lngFilaActual(*grdFacturasEmitidas));
    } catch (...) {
    }
}
