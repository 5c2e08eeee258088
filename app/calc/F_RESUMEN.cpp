// The totals window: load, captions by kind, the totals of the book and the series window.
#include "app/calc/F_RESUMEN.h"

#include <algorithm>
#include <memory>

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/calc/CalculosTotales.h"
#include "app/calc/F_SERIES.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/error.h"
#include "platform/qt/ui_helpers.h"

namespace {

// Places are given in twips: 15 twips to the pixel.
constexpr int px(int twips) { return twips / 15; }

QLabel* etiqueta(QWidget* padre, const QString& nombre, const char* texto, QRect sitio) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(nombre);
    l->setGeometry(sitio);
    return l;
}

PantallaPtr pantallaDe(Collection& pantallas, const std::string& nombre) {
    auto p = std::dynamic_pointer_cast<clsPantalla>(pantallas.Item(nombre).toObject());
    if (!p) vbRaise(vberr::ObjectRequired);
    return p;
}

}  // namespace

F_RESUMEN::F_RESUMEN(QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    strNombre_ = "F_RESUMEN";
    setObjectName("F_RESUMEN");
    setWindowTitle(QString::fromUtf8("Totales_"));
    setFixedSize(px(10200), px(6000));

    // Declarant panel.
    auto* dec = new QFrame(this);
    dec->setObjectName("picDeclarante");
    dec->setFrameShape(QFrame::StyledPanel);
    dec->setGeometry(8, 8, width() - 16, 60);
    const char* titulos[5] = {"Declarante:_", "Situación tributaria:_", "Desde:_", "Hasta:_",
                              "Ejercicio:_"};
    const QRect sitios[5] = {
        {8, 8, 90, 18}, {8, 34, 140, 18}, {300, 34, 55, 18}, {470, 34, 70, 18}, {470, 8, 70, 18}};
    for (int i = 0; i < 5; ++i)
        lbl[i] = etiqueta(dec, QString("lbl_%1").arg(i), titulos[i], sitios[i]);
    for (int i = 0; i < 36; ++i) lblDat[i] = nullptr;
    const struct {
        int dato;
        QRect sitio;
    } datosDec[] = {
        {.dato = 0, .sitio = {100, 8, 90, 18}},   {.dato = 1, .sitio = {195, 8, 280, 18}},
        {.dato = 2, .sitio = {150, 34, 145, 18}}, {.dato = 3, .sitio = {150, 34, 145, 18}},
        {.dato = 4, .sitio = {360, 34, 105, 18}}, {.dato = 5, .sitio = {545, 34, 110, 18}},
        {.dato = 34, .sitio = {545, 8, 60, 18}}};
    for (const auto& d : datosDec) {
        lblDat[d.dato] = etiqueta(dec, QString("lblDat_%1").arg(d.dato), "#", d.sitio);
        lblDat[d.dato]->setStyleSheet("color: blue;");
    }

    // Totals panel: headings, six rate rows and the totals row set apart below them.
    auto* resumen = new QFrame(this);
    resumen->setObjectName("picResumen");
    resumen->setFrameShape(QFrame::StyledPanel);
    resumen->setGeometry(8, 76, width() - 16, 224);
    auto* tabla = new QFrame(resumen);
    tabla->setObjectName("picDetalles_0");
    tabla->setGeometry(4, 4, resumen->width() - 8, resumen->height() - 8);
    // Columns: base, rate, quota, surcharge base, surcharge rate, surcharge quota, total.
    const int colX[7] = {4, 122, 172, 276, 394, 444, 548};
    const int colW[7] = {112, 46, 98, 112, 46, 98, 100};
    const char* cabeceras[7] = {"Base Imponible_", "Tipo_",       "Cuota_", "Base R.E._",
                                "Tipo_",           "Cuota R.E._", "Total_"};
    for (int c = 0; c < 7; ++c) {
        lbl[5 + c] =
            etiqueta(tabla, QString("lbl_%1").arg(5 + c), cabeceras[c], {colX[c], 4, colW[c], 18});
        lbl[5 + c]->setAlignment(Qt::AlignCenter);
        QFont negrita = lbl[5 + c]->font();
        negrita.setBold(true);
        lbl[5 + c]->setFont(negrita);
    }
    auto fila = [](int f) { return 28 + f * 24; };
    // Value labels by row and column (-1: none), as the screen definition binds them.
    const int valores[6][7] = {{6, -1, 10, 14, -1, 18, 23}, {7, -1, 11, 15, -1, 19, 24},
                               {8, -1, 12, 16, -1, 20, 25}, {-1, -1, -1, 17, -1, 21, 27},
                               {9, -1, -1, -1, -1, -1, 26}, {29, -1, 30, 31, -1, 32, 33}};
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 7; ++c)
            if (int i = valores[f][c]; i >= 0) {
                lblDat[i] = etiqueta(tabla, QString("lblDat_%1").arg(i), "#",
                                     {colX[c], fila(f), colW[c], 20});
                lblDat[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                lblDat[i]->setFrameShape(QFrame::Panel);
                lblDat[i]->setFrameShadow(QFrame::Sunken);
            }
    // Fixed rate captions: row, column.
    const struct {
        int renglon, columna;
        const char* texto;
    } tipos[10] = {{.renglon = 0, .columna = 1, .texto = "4%"},
                   {.renglon = 1, .columna = 1, .texto = "7%"},
                   {.renglon = 2, .columna = 1, .texto = "16%"},
                   {.renglon = 0, .columna = 4, .texto = "0,5%"},
                   {.renglon = 1, .columna = 4, .texto = "1%"},
                   {.renglon = 2, .columna = 4, .texto = "4%"},
                   {.renglon = 3, .columna = 4, .texto = "1,75%"},
                   {.renglon = 4, .columna = 1, .texto = "--"},
                   {.renglon = 5, .columna = 1, .texto = "N.V."},
                   {.renglon = 5, .columna = 4, .texto = "N.V."}};
    for (int k = 0; k < 10; ++k) {
        const int c = tipos[k].columna;
        lblCte[k] = etiqueta(tabla, QString("lblCte_%1").arg(k), tipos[k].texto,
                             {colX[c], fila(tipos[k].renglon), colW[c], 20});
        lblCte[k]->setAlignment(Qt::AlignCenter);
    }
    auto* raya = new QFrame(tabla);
    raya->setObjectName("linTotales");
    raya->setFrameShape(QFrame::HLine);
    raya->setGeometry(4, fila(6) + 4, tabla->width() - 8, 4);
    const struct {
        int dato, columna;
    } totales[4] = {{.dato = 35, .columna = 0},
                    {.dato = 13, .columna = 2},
                    {.dato = 22, .columna = 5},
                    {.dato = 28, .columna = 6}};
    for (const auto& t : totales) {
        lblDat[t.dato] = etiqueta(tabla, QString("lblDat_%1").arg(t.dato), "#",
                                  {colX[t.columna], fila(6) + 14, colW[t.columna], 20});
        lblDat[t.dato]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDat[t.dato]->setFrameShape(QFrame::Panel);
        lblDat[t.dato]->setFrameShadow(QFrame::Sunken);
        QFont negrita = lblDat[t.dato]->font();
        negrita.setBold(true);
        lblDat[t.dato]->setFont(negrita);
    }

    const char* botones[2] = {"Salir_", "Series_"};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(botones[i]), this);
        Cmd[i]->setObjectName(QString("Cmd_%1").arg(i));
        Cmd[i]->setProperty("Index", i);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[1]->setGeometry(width() - 8 - 2 * 110 - 8, height() - 44, 110, 32);
    Cmd[0]->setGeometry(width() - 8 - 110, height() - 44, 110, 32);
}

F_RESUMEN::~F_RESUMEN() = default;

void F_RESUMEN::closeEvent(QCloseEvent* event) {
    if (booSalir_)
        event->accept();
    else
        event->ignore();
}

void F_RESUMEN::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (booCargado_) return;
    booCargado_ = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    Form_Load();
}

void F_RESUMEN::Form_Load() {
    ui::WaitCursor reloj;
    // Each step's box is titled with the caption of that moment.
    auto paso = [&](auto&& f) { trampa::paso(windowTitle().toStdString(), f); };
    paso([&] {
        pantallaDe(objGestorPantallas->colPantallas(), strNombre_)
            ->booInicializarPantalla(*this, strIdioma, true);
    });
    paso([&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombre_, strIdioma);
    });
    paso([&] { ajustarCabeceras(); });
    paso([&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        EliminarDeColeccion("TOTALES", *Datos);
    });
    paso([&] {
        auto totales = Collection::create();
        objGestorObjetos->booCrearObjeto("TOTALES", *totales);
        Datos->Add(Variant(totales), "TOTALES");
    });
    paso([&] { booInicializarControles(intTipoFacturaResumen); });
    paso([&] { MostrarTotales(intTipoFacturaResumen); });
    paso([&] { MemAPantalla(); });
}

// A heading whose text does not fit its column grows around the column's centre.
void F_RESUMEN::ajustarCabeceras() {
    for (int c = 5; c < 12; ++c) {
        QRect r = lbl[c]->geometry();
        int ancho = lbl[c]->sizeHint().width();
        if (ancho > r.width()) {
            r.setX(std::max(0, r.center().x() - ancho / 2));
            r.setWidth(ancho);
            lbl[c]->setGeometry(r);
        }
    }
}

bool F_RESUMEN::booInicializarControles(int16_t& p_intTipo) {
    trampa::Pasos pasos("booInicializarControles");
    pasos([&] {
        long mensaje = p_intTipo == 1 ? 17 : p_intTipo == 2 ? 18 : p_intTipo == 3 ? 19 : 0;
        setWindowTitle(mensaje
                           ? QString::fromStdString(strObtenerMensaje("PAN", mensaje, strIdioma))
                           : QString());
    });
    pasos([&] {
        bool cas = strIdioma == "C";
        lblDat[2]->setVisible(cas);
        lblDat[3]->setVisible(!cas);
    });
    return pasos.bien();
}

void F_RESUMEN::MostrarTotales(int16_t p_intTipo) {
    using Totales = bool (*)(Collection&, const std::string&, int32_t, int32_t, int32_t);
    Totales totales = nullptr;
    const char* titulo = "";
    switch (p_intTipo) {
    case 1:
        totales = booObtenerTotalesEmitidas;
        titulo = "MostrarTotalesEmitidas";
        break;
    case 2:
        totales = booObtenerTotalesRecibidas;
        titulo = "MostrarTotalesRecibidas";
        break;
    case 3:
        totales = booObtenerTotalesRectificadas;
        titulo = "MostrarTotalesRectificadas";
        break;
    default: return;  // any other kind fills nothing
    }
    trampa::Pasos pasos(titulo);
    std::string nif;
    int32_t ejercicio = 0, desde = 0, hasta = 0;
    pasos([&] {
        nif = lecturas::texto("DECLARANTE", "NIF", *lecturas::instancia(*Datos, "DECLARANTE"));
    });
    pasos([&] {
        Collection& sel = *lecturas::instancia(*Datos, "SELECCION_FACTURAS");
        ejercicio = lecturas::largo("SELECCION_FACTURAS", "EJERCICIO", sel);
        desde = lecturas::largo("SELECCION_FACTURAS", "PERIODO_DESDE", sel);
        hasta = lecturas::largo("SELECCION_FACTURAS", "PERIODO_HASTA", sel);
    });
    pasos([&] { totales(*Datos, nif, ejercicio, desde, hasta); });
}

void F_RESUMEN::MemAPantalla() {
    trampa::paso("MEM->PAN", [&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        pantallaDe(objGestorPantallas->colPantallasDatos(), strNombre_)
            ->boomem_pan(*this, *Datos, objGestorObjetos, strIdioma);
    });
}

void F_RESUMEN::MostrarSeries() {
    trampa::Pasos pasos("MostrarSeries");
    std::unique_ptr<F_SERIES> series;
    pasos([&] { series = std::make_unique<F_SERIES>(); });
    if (!series) return;
    pasos([&] {
        series->Datos = Datos;
        series->strIdioma = strIdioma;
        switch (intTipoFacturaResumen) {
        case 1: series->intTipoFacturas = "EMITIDAS"; break;
        case 2: series->intTipoFacturas = "RECIBIDAS"; break;
        case 3: series->intTipoFacturas = "RECTIFICADAS"; break;
        default: break;  // the series window opens without a kind
        }
    });
    // Hidden while the series window is open, shown again with the same totals.
    pasos([&] { ui::showModal(series.get(), this); });
    pasos([&] { series.reset(); });
}

void F_RESUMEN::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 0) {
        booSalir_ = true;
        close();
    } else if (p_intIndice == 1) {
        MostrarSeries();
    }
}

void TotalizarFacturas(QWidget& p_Libro, const CollectionPtr& p_Datos,
                       const std::string& p_strIdioma, int16_t p_intTipo,
                       const std::function<void()>& p_Recargar) {
    trampa::Pasos pasos("TotalizarFacturas");
    std::unique_ptr<F_RESUMEN> resumen;
    pasos([&] { resumen = std::make_unique<F_RESUMEN>(); });
    if (!resumen) return;
    pasos([&] {
        resumen->Datos = p_Datos;
        resumen->strIdioma = p_strIdioma;
        resumen->intTipoFacturaResumen = p_intTipo;
    });
    pasos([&] { p_Libro.hide(); });
    pasos([&] { ui::showModal(resumen.get()); });
    // While the book is still hidden.
    if (p_Recargar) pasos([&] { p_Recargar(); });
    pasos([&] { p_Libro.show(); });
    pasos([&] { resumen.reset(); });
}
