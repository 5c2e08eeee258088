// F_RECT_NUEVA: the controls of the rectification editor, its load, set-up, editing events
// and save, each a call of the rectification's logic between copies of the screen.
#include "app/rectify/F_RECT_NUEVA.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "app/calc/CalculosRectificacion.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/qt/ui_helpers.h"

namespace {

const char* const kRtf = "RECTIFICADAS";
const char* const kPantalla = "F_RECT_NUEVA";

// One cell of an amount grid: a box (previous / new part) or a data label, by row and column.
// The differences grid shows every cell as a data label.
struct Celda {
    int fila, columna;
    const char* raiz;  // the property without its part's suffix
    // Box indexes in the previous and new parts; none (-1) for a data label.
    int cajaAnt = -1, cajaNue = -1;
    int dato;  // data label index within a part (and in the differences grid)
};

// Rows: 4 % with 0,5 %, 7 % with 1 %, 16 % with 4 %, 1,75 %, no rate, N.V., totals.
// Columns: base, rate, quota, surcharge base, surcharge rate, surcharge quota, total.
const Celda kCeldas[] = {
    {.fila = 0, .columna = 0, .raiz = "BASE_IMP_4", .cajaAnt = 0, .cajaNue = 13, .dato = 19},
    {.fila = 0, .columna = 2, .raiz = "CUOTA_4", .dato = 0},
    {.fila = 0, .columna = 3, .raiz = "BASE_RE_05", .cajaAnt = 3, .cajaNue = 16, .dato = 20},
    {.fila = 0, .columna = 5, .raiz = "CUOTA_RE_05", .dato = 1},
    {.fila = 0, .columna = 6, .raiz = "TOTAL_LIN1", .dato = 2},
    {.fila = 1, .columna = 0, .raiz = "BASE_IMP_7", .cajaAnt = 12, .cajaNue = 25, .dato = 21},
    {.fila = 1, .columna = 2, .raiz = "CUOTA_7", .dato = 3},
    {.fila = 1, .columna = 3, .raiz = "BASE_RE_1", .cajaAnt = 2, .cajaNue = 15, .dato = 22},
    {.fila = 1, .columna = 5, .raiz = "CUOTA_RE_1", .dato = 4},
    {.fila = 1, .columna = 6, .raiz = "TOTAL_LIN2", .dato = 5},
    {.fila = 2, .columna = 0, .raiz = "BASE_IMP_16", .cajaAnt = 11, .cajaNue = 24, .dato = 23},
    {.fila = 2, .columna = 2, .raiz = "CUOTA_16", .dato = 6},
    {.fila = 2, .columna = 3, .raiz = "BASE_RE_4", .cajaAnt = 1, .cajaNue = 14, .dato = 24},
    {.fila = 2, .columna = 5, .raiz = "CUOTA_RE_4", .dato = 7},
    {.fila = 2, .columna = 6, .raiz = "TOTAL_LIN3", .dato = 8},
    {.fila = 3, .columna = 3, .raiz = "BASE_RE_175", .cajaAnt = 5, .cajaNue = 18, .dato = 25},
    {.fila = 3, .columna = 5, .raiz = "CUOTA_RE_175", .dato = 9},
    {.fila = 3, .columna = 6, .raiz = "TOTAL_LIN6", .dato = 10},
    {.fila = 4,
     .columna = 0,
     .raiz = "BASE_IMP_SIN_TIPO",
     .cajaAnt = 10,
     .cajaNue = 23,
     .dato = 26},
    {.fila = 4, .columna = 6, .raiz = "TOTAL_LIN4", .dato = 11},
    {.fila = 5, .columna = 0, .raiz = "BASE_IMP_NV", .cajaAnt = 9, .cajaNue = 22, .dato = 27},
    {.fila = 5, .columna = 1, .raiz = "TIPO_NV", .dato = 12},
    {.fila = 5, .columna = 2, .raiz = "CUOTA_NV", .cajaAnt = 8, .cajaNue = 21, .dato = 28},
    {.fila = 5, .columna = 3, .raiz = "BASE_RE_NV", .cajaAnt = 7, .cajaNue = 20, .dato = 29},
    {.fila = 5, .columna = 4, .raiz = "TIPO_RE_NV", .dato = 13},
    {.fila = 5, .columna = 5, .raiz = "CUOTA_RE_NV", .cajaAnt = 6, .cajaNue = 19, .dato = 30},
    {.fila = 5, .columna = 6, .raiz = "TOTAL_LIN5", .dato = 14},
    {.fila = 6, .columna = 0, .raiz = "TOTAL_BASES_IMP", .dato = 15},
    {.fila = 6, .columna = 2, .raiz = "TOTAL_CUOTAS", .dato = 16},
    {.fila = 6, .columna = 5, .raiz = "TOTAL_CUOTAS_RE", .dato = 17},
    {.fila = 6, .columna = 6, .raiz = "TOTAL", .dato = 18},
};
// First data label of each grid: previous part, new part, differences.
const int kPrimerDato[] = {0, 70, 100};
const int kDatos = 131;

// The fixed captions of the rate columns, by row.
const char* const kTipos[] = {"4%", "7%", "16%", nullptr, "--", nullptr, nullptr};
const char* const kTiposRE[] = {"0,5%", "1%", "4%", "1,75%", nullptr, nullptr, nullptr};
const char* const kCabeceras[] = {"Base Imponible_", "Tipo_",       "Cuota_", "Base R.E._",
                                  "Tipo_",           "Cuota R.E._", "Total_"};
const int kColX[] = {54, 162, 216, 320, 428, 482, 586};
const int kColAncho[] = {104, 50, 100, 104, 50, 100, 110};
const int kAltoFila = 22;

}  // namespace

// ---- creation and controls -------------------------------------------------------------

F_RECT_NUEVA::F_RECT_NUEVA(QWidget* parent) : EditorFactura(kRtf, kPantalla, parent) {
    try {
        booDatosCambiados_ = false;
        strIdioma = "C";
        booAceptar = false;
        booALTA = true;
        lngNumFactura = 0;
        ConstruirControles();
    } catch (...) {
    }
}

F_RECT_NUEVA::~F_RECT_NUEVA() {
    booDescargada_ = true;
    try {
        // The box that holds the focus loses it while it still exists, not while the
        // window's children are being destroyed.
        if (QWidget* f = focusWidget()) f->clearFocus();
        Datos.reset();
    } catch (...) {
    }
}

void F_RECT_NUEVA::ConstruirControles() {
    setObjectName(kPantalla);
    setWindowTitle("Rectificación de Factura Emitida_");
    // No close box: the buttons are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(760, 640);

    dimensionar(41, kDatos, 2);
    franjaDeclarante({.ancho = 744,
                      .alto = 50,
                      .fila = 2,
                      .etiqueta = 130,
                      .nombre = 330,
                      .situacion = 300,
                      .anioX = 580,
                      .anioY = 2,
                      .anioEtiqueta = 80,
                      .anioAncho = 60,
                      .datos = {46, 47, 34, 48, 68}});

    auto cab = new QWidget(this);
    cab->setObjectName("picRectificacion");
    cab->setGeometry(8, 60, 744, 56);
    etiqueta(cab, "lbl_3", "Serie:_", 4, 2, 70);
    caja(cab, 26, 76, 2, 150);
    etiqueta(cab, "lbl_4", "Número:_", 240, 2, 80);
    caja(cab, 27, 322, 2, 80);
    etiqueta(cab, "lbl_5", "Fecha:_", 420, 2, 70);
    caja(cab, 29, 492, 2, 100);
    etiqueta(cab, "lbl_6", "N.I.F.:_", 4, 30, 70);
    caja(cab, 30, 76, 30, 110);
    cmdL_ = botonNif(cab, 188, 30);
    cmdL_->setAutoDefault(false);
    etiqueta(cab, "lbl_7", "Nombre:_", 240, 30, 80);
    caja(cab, 31, 322, 30, 410);

    tabRectificacion_ = pestanasFactura("tabRectificacion", {8, 120, 744, 470});
    auto importes = tabRectificacion_->widget(0);
    auto observ = tabRectificacion_->widget(1);
    auto diferencias = new QWidget();
    diferencias->setObjectName("tabRectificacion_2");
    tabRectificacion_->addTab(diferencias, "Diferencias");

    auto anterior = new QGroupBox("Emitida_", importes);
    anterior->setObjectName("fraEmitida");
    anterior->setGeometry(4, 4, 730, 230);
    etiqueta(anterior, "lbl_8", "Serie:_", 8, 20, 70);
    caja(anterior, 32, 80, 20, 150);
    etiqueta(anterior, "lbl_9", "Número:_", 244, 20, 80);
    caja(anterior, 33, 326, 20, 80);
    caja(anterior, 4, 326, 20, 80);  // same spot: one of the two is shown
    etiqueta(anterior, "lbl_10", "Fecha:_", 420, 20, 70);
    caja(anterior, 35, 492, 20, 100);
    auto nueva = new QGroupBox("Rectificada_", importes);
    nueva->setObjectName("fraRectificada");
    nueva->setGeometry(4, 238, 730, 200);
    auto difs = new QWidget(diferencias);
    difs->setObjectName("picDetalles_2");
    difs->setGeometry(4, 4, 730, 200);

    // The three grids: previous part (0), new part (1), differences (2).
    QWidget* grids[] = {anterior, nueva, difs};
    const int arriba[] = {46, 18, 8};
    for (int g = 0; g < 3; ++g) {
        QWidget* padre = grids[g];
        const int y0 = arriba[g];
        for (int c = 0; c < 7; ++c) {
            auto l = etiqueta(padre, QString("lblCab%1_%2").arg(g).arg(c).toStdString(),
                              kCabeceras[c], kColX[c], y0, kColAncho[c]);
            l->setAlignment(c == 1 || c == 4 ? Qt::AlignCenter
                                             : Qt::AlignRight | Qt::AlignVCenter);
        }
        auto y = [&](int fila) { return y0 + 20 + fila * kAltoFila; };
        for (int f = 0; f < 7; ++f) {
            const char* tipos[] = {kTipos[f], kTiposRE[f]};
            const int col[] = {1, 4};
            // The N.V. and totals rows are named on their left.
            if (f >= 5) {
                etiqueta(padre, QString("lblFila%1_%2").arg(g).arg(f).toStdString(),
                         f == 5 ? "N.V." : "Total_", 4, y(f), 48);
            }
            for (int k = 0; k < 2; ++k) {
                const char* t = tipos[k];
                if (f == 5 && g == 2) t = "N.V.";
                if (!t) continue;
                auto l =
                    etiqueta(padre, QString("lblTipo%1_%2_%3").arg(g).arg(f).arg(k).toStdString(),
                             t, kColX[col[k]], y(f), kColAncho[col[k]]);
                l->setAlignment(Qt::AlignCenter);
            }
        }
        for (const Celda& c : kCeldas) {
            // The differences grid has the caption "N.V." in place of the derived rates.
            if (g == 2 && c.fila == 5 && (c.columna == 1 || c.columna == 4)) continue;
            const int caj = g == 0 ? c.cajaAnt : g == 1 ? c.cajaNue : -1;
            if (caj >= 0) {
                caja(padre, caj, kColX[c.columna], y(c.fila) - 1, kColAncho[c.columna]);
            } else {
                auto l = dato(padre, kPrimerDato[g] + c.dato, kColX[c.columna], y(c.fila),
                              kColAncho[c.columna]);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }

    auto obs = new QWidget(observ);
    obs->setObjectName("picDetalles_3");
    obs->setGeometry(4, 4, 730, 200);
    const char* lineas[] = {"4%", "7%", "16%", "--", "N.V."};
    for (int f = 0; f < 5; ++f) {
        etiqueta(obs, QString("lblObs_%1").arg(f).toStdString(), lineas[f], 8, 12 + f * 30, 50);
        caja(obs, 36 + f, 64, 12 + f * 30, 650);
    }

    boton(this, 1, "Guardar y Salir_", {480, 600, 150, 30});
    boton(this, 0, "Salir_", {636, 600, 116, 30});

    connect(tabRectificacion_, &QTabWidget::currentChanged, this,
            [this](int) { tabRectificacion_Click(0); });
    verTeclas();
}

// ---- load and set-up -------------------------------------------------------------------

void F_RECT_NUEVA::showEvent(QShowEvent* event) {
    // Centred on the screen the first time it shows.
    if (!booCargado() && screen()) move(screen()->availableGeometry().center() - rect().center());
    EditorFactura::showEvent(event);
}

void F_RECT_NUEVA::Form_Load() {
    ui::WaitCursor reloj;
    trampa::paso(caption(), [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->booInicializarPantalla(*this, strIdioma, true);
    });
    trampa::paso(caption(), [&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombrePantalla_,
                                                strIdioma);
    });
    trampa::paso(caption(),
                 [&] { CargarDescripcionesSSTAB(*this, *tabRectificacion_, strIdioma); });
    trampa::paso(caption(), [&] { InicioRectificacion(); });
}

void F_RECT_NUEVA::InicioRectificacion() {
    Preparacion preparando(*this);
    trampa::Pasos paso("InicioRectificacion");
    // The logic works on the members as the opener set them.
    paso([&] {
        rectificacion_.Datos = Datos;
        rectificacion_.colFacturaSeleccionada = colFacturaSeleccionada;
        rectificacion_.lngNumFactura = lngNumFactura;
        rectificacion_.strIdioma = strIdioma;
        rectificacion_.booALTA = booALTA;
        rectificacion_.booFacturaAgrupamiento = booFacturaAgrupamiento;
        rectificacion_.intTipoRectificacion = intTipoRectificacion;
        rectificacion_.strTitulo = caption();
        rectificacion_.booPrepararRectificacion();
        lngNumFactura = rectificacion_.lngNumFactura;
    });
    // No rectification to show (its invoice or itself could not be read): the user has been
    // told; the window closes once its modal loop runs, with nothing saved.
    if (!Datos || !Datos->Exists(kRtf)) {
        Cmd(1)->setVisible(false);
        QTimer::singleShot(0, this, [this] { cerrar(); });
        return;
    }
    paso([&] { booInicializarControlesPantalla(); });
    paso([&] { MemAPantalla(); });
}

bool F_RECT_NUEVA::booInicializarControlesPantalla() {
    trampa::Pasos paso("booInicializarControlesPantalla");
    auto& gp = *objGestorPantallas;
    paso("booInicSituacionTributaria", [&] {
        bool cas = strIdioma == "C";
        lblDat(34)->setVisible(cas);
        lblDat(48)->setVisible(!cas);
    });
    clsRectificacion::EstadoControles estado;
    paso([&] { estado = rectificacion_.estadoControles(); });
    paso("booVisualizarNumeroFactura", [&] {
        Txt(4)->setVisible(estado.booNumeroRectificadaVisible);
        Txt(33)->setVisible(!estado.booNumeroRectificadaVisible);
    });
    for (const auto& [propiedad, habilitada] : estado.propiedades) {
        paso([&] {
            if (habilitada)
                gp.HabilitarControl(kRtf, propiedad, *this, strNombrePantalla_);
            else
                gp.DeshabilitarControl(kRtf, propiedad, *this, strNombrePantalla_);
            // The known-NIF list fills the identifier: it follows its box.
            if (propiedad == "NIF") cmdL_->setEnabled(habilitada);
        });
    }
    // Of the observations the set-up enables, those of a line without a base stay locked.
    paso([&] {
        for (const auto& [propiedad, conBase] : rectificacion_.ObservacionesHabilitadas()) {
            for (const auto& [p, habilitada] : estado.propiedades) {
                if (p == propiedad && habilitada && !conBase)
                    gp.DeshabilitarControl(kRtf, propiedad, *this, strNombrePantalla_);
            }
        }
    });
    paso([&] { Cmd(1)->setVisible(estado.booGuardarVisible); });
    return paso.bien();
}

// ---- editing ---------------------------------------------------------------------------

void F_RECT_NUEVA::Recalcular() { CalculosRectificacion(*Datos); }

void F_RECT_NUEVA::alSalirDeCaja(int) {
    trampa::paso("txt_LostFocus", [&] { Recalcular(); });
}

void F_RECT_NUEVA::tabRectificacion_Click(int) {
    if (!booCargado() || booPreparando() || booDescargada_) return;
    const int tab = tabRectificacion_->currentIndex();
    if (tab != 1 && tab != 2) return;
    ui::WaitCursor reloj;
    trampa::callado([&] { PantallaAMemoria(); });
    if (tab == 1) {
        trampa::callado([&] { rectificacion_.VaciarObservSinImporte(); });
        trampa::callado([&] { HabilDeshabilObservaciones(); });
    } else {
        trampa::callado([&] { Recalcular(); });
        trampa::callado([&] { booObtenerValoresDiferencia(*Datos); });
    }
    trampa::callado([&] { MemAPantalla(); });
}

void F_RECT_NUEVA::HabilDeshabilObservaciones() {
    for (const auto& [propiedad, habilitada] : rectificacion_.ObservacionesHabilitadas()) {
        trampa::paso("HabilDeshabilObservaciones", [&] {
            if (habilitada) {
                objGestorPantallas->HabilitarControl(kRtf, propiedad, *this, strNombrePantalla_);
            } else {
                objGestorPantallas->DeshabilitarControl(kRtf, propiedad, *this,
                                                        strNombrePantalla_);
            }
        });
    }
}

// ---- buttons and save ------------------------------------------------------------------

void F_RECT_NUEVA::accionBoton(int p_intIndex) {
    if (p_intIndex == 0) {
        cerrar();
    } else if (p_intIndex == 1 && Cmd(1)->isVisible() && guardar()) {
        booAceptar = true;
        cerrar();
    }
}

// The logic recomputes, validates and writes; the screen shows what it left either way.
bool F_RECT_NUEVA::guardar() {
    ui::WaitCursor reloj;
    PantallaAMemoria();
    bool ok = escribir();
    MemAPantalla();
    booDatosCambiados_ = false;
    return ok;
}

bool F_RECT_NUEVA::escribir() {
    std::string foco;
    bool ok = trampa::valor("booGuardar", false, [&] { return rectificacion_.booGuardar(foco); });
    if (!ok) enfocar(foco);
    return ok;
}

// The chain of rules alone, for the base's contract; the save runs it inside the logic.
bool F_RECT_NUEVA::booValidar() {
    std::string foco;
    bool ok = rectificacion_.booValidar(foco);
    if (!ok) enfocar(foco);
    return ok;
}

void F_RECT_NUEVA::enfocar(const std::string& p_strPropiedad) {
    if (p_strPropiedad.empty()) return;
    trampa::callado([&] {
        objGestorPantallas->EnfocarControl(kRtf, p_strPropiedad, *this, strNombrePantalla_);
    });
}

const reglas::Cadena& F_RECT_NUEVA::cadena() const {
    static const reglas::Cadena ninguna{};
    return ninguna;
}
