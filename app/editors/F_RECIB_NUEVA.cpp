// F_RECIB_NUEVA: controls, preparation of the invoice by mode, numbering, controls by mode,
// editing and save of one received invoice; what it shares with the issued editor is in the
// editor base.
#include "app/editors/F_RECIB_NUEVA.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/calc/Calculos.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/error.h"

namespace {

// This one key names the received invoice everywhere in this editor: its entry in Datos, its type
// for the object manager and the screen manager, and the counter its code is drawn from. They have
// to stay the same text.
const char* const kRec = "RECIBIDAS";
// Serves both as the screen name handed to the base and as the window's object name.
const char* const kPantalla = "F_RECIB_NUEVA";

// The controls a read-only invoice locks, in their order: the supplier and date, every
// amount of both parts (typed and derived) and the observations.
const char* const kPorModo[] = {"FECHA",
                                "NIF",
                                "NOMBRE",
                                "DED_BASE_IMP_4",
                                "DED_BASE_IMP_7",
                                "DED_BASE_IMP_16",
                                "DED_BASE_IMP_SIN_TIPO",
                                "DED_BASE_IMP_NV",
                                "DED_TIPO_NV",
                                "DED_CUOTA_4",
                                "DED_CUOTA_7",
                                "DED_CUOTA_16",
                                "DED_CUOTA_NV",
                                "DED_TOTAL_CUOTAS",
                                "DED_TOTAL_LIN1",
                                "DED_TOTAL_LIN2",
                                "DED_TOTAL_LIN3",
                                "DED_TOTAL_LIN4",
                                "DED_TOTAL_LIN5",
                                "DED_TOTAL",
                                "NO_DED_BASE_IMP_4",
                                "NO_DED_BASE_IMP_7",
                                "NO_DED_BASE_IMP_16",
                                "NO_DED_BASE_IMP_SIN_TIPO",
                                "NO_DED_BASE_IMP_NV",
                                "NO_DED_TIPO_NV",
                                "NO_DED_CUOTA_4",
                                "NO_DED_CUOTA_7",
                                "NO_DED_CUOTA_16",
                                "NO_DED_CUOTA_NV",
                                "NO_DED_TOTAL_CUOTAS",
                                "NO_DED_BASE_RE_05",
                                "NO_DED_BASE_RE_1",
                                "NO_DED_BASE_RE_4",
                                "NO_DED_BASE_RE_NV",
                                "NO_DED_BASE_RE_175",
                                "NO_DED_TIPO_RE_NV",
                                "NO_DED_CUOTA_RE_05",
                                "NO_DED_CUOTA_RE_1",
                                "NO_DED_CUOTA_RE_4",
                                "NO_DED_CUOTA_RE_NV",
                                "NO_DED_CUOTA_RE_175",
                                "NO_DED_TOTAL_CUOTAS_RE",
                                "NO_DED_TOTAL_LIN1",
                                "NO_DED_TOTAL_LIN2",
                                "NO_DED_TOTAL_LIN3",
                                "NO_DED_TOTAL_LIN4",
                                "NO_DED_TOTAL_LIN5",
                                "NO_DED_TOTAL_LIN6",
                                "NO_DED_TOTAL",
                                "DED_DESC_DET_4",
                                "DED_DESC_DET_7",
                                "DED_DESC_DET_16",
                                "DED_DESC_DET_SIN_TIPO",
                                "DED_DESC_DET_NV",
                                "NO_DED_DESC_DET_4",
                                "NO_DED_DESC_DET_7",
                                "NO_DED_DESC_DET_16",
                                "NO_DED_DESC_DET_SIN_TIPO",
                                "NO_DED_DESC_DET_NV"};

using lecturas::largo;
using lecturas::texto;

// Works on any instance of the received type, whether or not it is in Datos yet; the copy path
// relies on that to renumber an invoice before adding it.
void asignar(const char* propiedad, const Variant& valor, Collection& inst) {
    objGestorObjetos->AsignarValor(kRec, propiedad, valor, inst);
}

// A new code and the next number of the declarant's year, both numbers alike.
void numerar(Collection& datos, Collection& inst) {
    // Both values are obtained before anything is assigned, so if either call throws, the invoice
    // keeps its previous code and numbers whole. That matters in CopiaRecibidaActual, where inst
    // is the invoice on screen.
    int32_t codigo = lngNuevoCodigo(kRec);
    int32_t numero = lngNuevoNumeroRecibida(datos);
    asignar("CODIGO", Variant(codigo), inst);
    // A received invoice covers a range of one: if the next number is 58, N_INICIO and N_FIN both
    // become 58.
    asignar("N_INICIO", Variant(numero), inst);
    asignar("N_FIN", Variant(numero), inst);
}

}  // namespace

// ---- creation, controls ----------------------------------------------------------------

F_RECIB_NUEVA::F_RECIB_NUEVA(QWidget* parent) : EditorFactura(kRec, kPantalla, parent) {
    // An exception stops here and does not reach whoever creates the window; the steps after the
    // failing one are then left undone.
    try {
        objFacturasRecibidas_ = new clsFacturasRecibidas();
        booDatosCambiados_ = false;
        strIdioma = "C";
        // With booALTA off, and booCOPIA off too, CargaFacturaRecibida reads the invoice selected
        // in the book, so a new invoice needs booALTA set before the load.
        booAceptar = booALTA = false;
        booSoloLectura_ = false;
        ConstruirControles();
    } catch (...) {
    }
}

F_RECIB_NUEVA::~F_RECIB_NUEVA() {
    // Raised before anything is released, so code that consults it during the teardown already
    // finds the window unloaded.
    booDescargada_ = true;
    try {
        Datos.reset();
        // The data class belongs to this editor alone: created in the constructor, deleted here.
        // The pointer is cleared because the base destructor still has to run. Nothing may be
        // thrown out of a destructor, as that would end the program, hence the catch.
        delete objFacturasRecibidas_;
        objFacturasRecibidas_ = nullptr;
    } catch (...) {
    }
}

// Boxes (caja) and displayed values (dato) are numbered in two separate arrays, so the same index
// can mean two unrelated controls. The indices, not the positions, tie a control to its data, so
// rows can be moved on screen but not renumbered on their own.
void F_RECIB_NUEVA::ConstruirControles() {
    setObjectName(kPantalla);
    setWindowTitle("Nueva Factura Recibida_");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(780, 640);

    // Sizes for boxes, values and buttons. The highest indices used below are box 41, value 37 and
    // button 2, so a control with a higher index needs a larger size here first.
    dimensionar(42, 38, 3);
    // The amounts' values are right-aligned.
    auto dato = [this](QWidget* padre, int i, int x, int y, int w) {
        // The lambda hides the base's dato for the rest of this method. The qualified call is
        // needed because the bare name would mean the lambda itself, still being defined.
        auto l = EditorFactura::dato(padre, i, x, y, w);
        // setAlignment replaces both directions at once, so the vertical centring has to be
        // repeated along with the right alignment.
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    // Values 27 and 37 given here are the same pair that booInicializarControles passes to
    // situacionPorIdioma; change them together.
    franjaDeclarante({.ancho = 764,
                      .alto = 52,
                      .fila = 4,
                      .etiqueta = 120,
                      .nombre = 380,
                      .situacion = 400,
                      .anioX = 600,
                      .anioY = 28,
                      .anioEtiqueta = 80,
                      .anioAncho = 70,
                      .datos = {25, 26, 27, 37, 6}});
    cmdL_ = cabeceraConRango({.nombre = "picDetalles_1",
                              .ancho = 764,
                              .etiqueta = 70,
                              .x2 = 196,
                              .etiqueta2 = 90,
                              .x3 = 378,
                              .etiqueta3 = 100,
                              .anchoNombre = 484,
                              .primera = 26});

    tabRecibida_ = pestanasFactura("tabRecibida", {8, 152, 764, 440});
    // Page 0 holds the amounts and page 1 the observations; everything below depends on that
    // order.
    auto importes = tabRecibida_->widget(0);
    auto observ = tabRecibida_->widget(1);

    const char* tipos[] = {"4%", "7%", "16%", "--", "N.V."};
    const int fila0 = 40, alto = 24;
    // Top of row f, counted from 0: row 0 is at 40, the N.V. row (4) at 136, row 5 at 160 and row
    // 6 at 184.
    auto y = [&](int f) { return fila0 + f * alto; };

    // Deductible part: no surcharge; the N.V. line has its typed quota and a derived rate.
    auto ded = new QGroupBox("Deducible_", importes);
    ded->setObjectName("picDetalles_0");
    ded->setGeometry(4, 4, 748, 190);
    etiqueta(ded, "lbl_9", "Base Imponible_", 50, 18, 100);
    etiqueta(ded, "lbl_10", "Tipo_", 156, 18, 50);
    etiqueta(ded, "lbl_11", "Cuota_", 212, 18, 90);
    etiqueta(ded, "lbl_12", "Total_", 310, 18, 100);
    // In these tables the position is the row, in the order of tipos, and the content is the
    // control's index. The 16% row, for instance, has box 2, quota value 2 and total value 7.
    const int dedBase[] = {0, 1, 2, 3, 4};
    // The -1 marks the row without a rate, which has no quota. There is no fifth entry, because
    // the N.V. quota is a typed box placed after the loop.
    const int dedCuota[] = {0, 1, 2, -1};
    const int dedTotal[] = {4, 5, 7, 8, 9};
    for (int f = 0; f < 5; ++f) {
        etiqueta(ded, "lblTipoD_" + std::to_string(f), tipos[f], 6, y(f), 42);
        caja(ded, dedBase[f], 50, y(f), 100);
        // The test on f must come first: dedCuota has four entries and the loop reaches row 4.
        if (f < 4 && dedCuota[f] >= 0) dato(ded, dedCuota[f], 212, y(f), 90);
        dato(ded, dedTotal[f], 310, y(f), 100);
    }
    // On the N.V. row the roles are swapped: value 3 shows the rate and box 5 takes the quota,
    // while the other rows have a fixed rate and a displayed quota.
    dato(ded, 3, 156, y(4), 50);
    caja(ded, 5, 212, y(4), 90);
    etiqueta(ded, "lbl_13", "Total_", 6, y(5) + 4, 42);
    dato(ded, 10, 50, y(5) + 4, 100);
    dato(ded, 11, 212, y(5) + 4, 90);
    dato(ded, 12, 310, y(5) + 4, 100);

    // Non-deductible part: with surcharge, its N.V. lines and the 1.75 % surcharge row.
    auto nod = new QGroupBox("No Deducible_", importes);
    nod->setObjectName("picDetalles_2");
    nod->setGeometry(4, 198, 748, 212);
    etiqueta(nod, "lbl_14", "Base Imponible_", 50, 18, 100);
    etiqueta(nod, "lbl_15", "Tipo_", 154, 18, 46);
    etiqueta(nod, "lbl_16", "Cuota_", 204, 18, 76);
    etiqueta(nod, "lbl_17", "Base R.E._", 334, 18, 100);
    etiqueta(nod, "lbl_18", "Tipo_", 438, 18, 46);
    etiqueta(nod, "lbl_19", "Cuota R.E._", 488, 18, 84);
    etiqueta(nod, "lbl_20", "Total_", 576, 18, 100);
    // The box indices do not follow the rows here. The 7% row, for example, takes box 25 for its
    // base, value 14 for the quota, box 15 for the surcharge base, value 18 for the surcharge
    // quota and value 23 for the total.
    const int nodBase[] = {13, 25, 24, 23, 22};
    const int nodCuota[] = {13, 14, 15};
    const char* tiposRE[] = {"0,5%", "1%", "4%"};
    const int nodBaseRE[] = {16, 15, 14};
    const int nodCuotaRE[] = {17, 18, 19};
    const int nodTotal[] = {22, 23, 24, 28, 29};
    for (int f = 0; f < 5; ++f) {
        etiqueta(nod, "lblTipoN_" + std::to_string(f), tipos[f], 6, y(f), 42);
        caja(nod, nodBase[f], 50, y(f), 100);
        // Only the first three rows pair a VAT rate with a fixed surcharge rate: 4% with 0,5%, 7%
        // with 1% and 16% with 4%. The quota and surcharge tables have just three entries, so this
        // test also keeps the reads within them.
        if (f < 3) {
            // The quota ends well before the surcharge rate's label beside it.
            dato(nod, nodCuota[f], 204, y(f), 76);
            etiqueta(nod, "lblTipoRE_" + std::to_string(f), tiposRE[f], 292, y(f), 40);
            caja(nod, nodBaseRE[f], 334, y(f), 100);
            dato(nod, nodCuotaRE[f], 488, y(f), 84);
        }
        dato(nod, nodTotal[f], 576, y(f), 100);
    }
    // The N.V. row has a typed base and a typed quota for the VAT and again for the surcharge,
    // with both rates displayed. Box 21 (the quota) and value 21 (the surcharge rate) share a
    // number but are different controls.
    dato(nod, 16, 154, y(4), 46);
    caja(nod, 21, 204, y(4), 76);
    etiqueta(nod, "lblTipoRE_3", "N.V.", 292, y(4), 40);
    caja(nod, 20, 334, y(4), 100);
    dato(nod, 21, 438, y(4), 46);
    caja(nod, 19, 488, y(4), 84);
    // This row carries a surcharge with no VAT line of its own, so it has no base or quota on the
    // left. It takes row 5, which pushes the totals down to row 6, one lower than in the
    // deductible part.
    etiqueta(nod, "lblTipoRE_4", "1,75%", 292, y(5), 40);
    caja(nod, 18, 334, y(5), 100);
    dato(nod, 20, 488, y(5), 84);
    dato(nod, 30, 576, y(5), 100);
    etiqueta(nod, "lbl_21", "Total_", 6, y(6) + 4, 42);
    dato(nod, 31, 50, y(6) + 4, 100);
    dato(nod, 32, 204, y(6) + 4, 76);
    dato(nod, 33, 488, y(6) + 4, 84);
    dato(nod, 34, 576, y(6) + 4, 100);

    // Observations: one per VAT line of each part.
    const char* grupos[] = {"picDetalles_3", "picDetalles_4"};
    const char* titulos[] = {"Deducible_", "No Deducible_"};
    for (int g = 0; g < 2; ++g) {
        auto grupo = new QGroupBox(titulos[g], observ);
        grupo->setObjectName(grupos[g]);
        grupo->setGeometry(4, 4 + g * 196, 748, 190);
        for (int f = 0; f < 5; ++f) {
            const int yo = 24 + f * 30;
            etiqueta(grupo, "lblObs" + std::to_string(g) + "_" + std::to_string(f), tipos[f], 8,
                     yo, 42);
            // Five boxes per part, starting at 32: the 16% line of the non-deductible part (g = 1,
            // f = 2) is box 39, and the last one is 41.
            caja(grupo, 32 + g * 5 + f, 56, yo, 680);
        }
    }

    const char* botones[] = {"Salir_", "Guardar_", "Guardar    y    Hacer Copia_"};
    const int xs[] = {8, 446, 576};
    const int ws[] = {90, 124, 196};
    for (int i = 0; i < 3; ++i) boton(this, i, botones[i], {xs[i], 602, ws[i], 30});

    // Connected only once the pages exist, because QTabWidget also emits currentChanged when its
    // first page is added, and that would reach the click handler during construction. The
    // argument is a dummy, as tabRecibida_Click ignores it.
    connect(tabRecibida_, &QTabWidget::currentChanged, this,
            [this](int) { tabRecibida_Click(0); });
    verTeclas();
}

std::string F_RECIB_NUEVA::campoInicial() const { return "FECHA"; }
void F_RECIB_NUEVA::EnfocarFecha() { EnfocarCampoInicial(); }
void F_RECIB_NUEVA::CargaFactura() { CargaFacturaRecibida(); }
void F_RECIB_NUEVA::CopiaActual() { CopiaRecibidaActual(); }
const reglas::Cadena& F_RECIB_NUEVA::cadena() const { return reglas::cadenaRecibida(); }
QTabWidget* F_RECIB_NUEVA::pestanas() const { return tabRecibida_; }
void F_RECIB_NUEVA::tabRecibida_Click(int) { tab_Click(); }

// ---- preparing the invoice ------------------------------------------------------------

void F_RECIB_NUEVA::CargaFacturaRecibida() {
    const char* titulo = "CargaFacturaRecibida";
    // Lives until the method returns, so the preparation also ends properly on the early return
    // below.
    Preparacion preparando(*this);
    // Each of the three branches adds its invoice under this same key, so the previous one has to
    // leave first. The declarant and the selection stay in Datos, and a new invoice reads them.
    trampa::paso(titulo, [&] { EliminarDeColeccion(kRec, *Datos); });
    trampa::paso(titulo, [&] {
        // The copy is tested first, so it wins when booALTA is on as well.
        if (booCOPIA)
            booObtenerCopiaRecibida();
        else if (booALTA)
            booCrearNuevaRecibida();
        else
            booObtenerDatosRecibida();
    });
    // The results of the three calls are not used; whether there is an invoice to show is decided
    // here, before any control is touched.
    if (!facturaLeida()) return;
    trampa::paso(titulo, [&] { booInicializarControles(); });
    trampa::paso(titulo, [&] { MemAPantalla(); });
}

bool F_RECIB_NUEVA::booCrearNuevaRecibida() {
    trampa::Pasos paso("booCrearNuevaRecibida");
    auto inst = Collection::create();
    // The invoice enters Datos before it is filled, unlike in the copy path, where a failed step
    // keeps it out.
    paso([&] {
        objGestorObjetos->booCrearObjeto(kRec, *inst);
        Datos->Add(Variant(inst), kRec);
    });
    // If drawing either one fails, it stays 0 and the later steps still run, so the false result
    // is what tells the caller.
    int32_t numero = 0, codigo = 0;
    paso([&] { numero = lngNuevoNumeroRecibida(*Datos); });
    paso([&] { codigo = lngNuevoCodigo(kRec); });
    paso([&] { asignar("CODIGO", Variant(codigo), *inst); });
    // The one series of received invoices, in Spanish whatever the window's language.
    paso([&] {
        CollectionPtr series = colListas->Item("SERIES").toCollection();
        // Turns a missing list into an object-required error that fails this step, instead of
        // following a null pointer.
        if (!series) vbRaise(vberr::ObjectRequired);
        std::string serie = series->Item(1).toCollection()->Item("DES_CAS").toString();
        asignar("SERIE", Variant(serie), *inst);
    });
    paso([&] {
        // The tax number and the year are not typed but taken from the DECLARANTE and
        // SELECCION_FACTURAS entries, which must be in Datos before the load.
        asignar("NIF_DEC",
                Variant(texto("DECLARANTE", "NIF", *lecturas::instancia(Datos, "DECLARANTE"))),
                *inst);
    });
    paso([&] {
        asignar("EJERCICIO",
                Variant(largo("SELECCION_FACTURAS", "EJERCICIO",
                              *lecturas::instancia(Datos, "SELECCION_FACTURAS"))),
                *inst);
    });
    paso([&] { asignar("N_INICIO", Variant(numero), *inst); });
    paso([&] { asignar("N_FIN", Variant(numero), *inst); });
    return paso.bien();
}

bool F_RECIB_NUEVA::booObtenerDatosRecibida() {
    // The false given here is the result when an exception cuts the reading short.
    return trampa::valor("booObtenerDatosRecibida", false, [&] {
        // The selected row of the book is a CABECERA_RECIBIDAS, not a full invoice; only its code
        // is taken, and the invoice is then read by that code.
        int32_t codigo = largo("CABECERA_RECIBIDAS", "CODIGO", *colFacturaSeleccionada);
        auto inst = Collection::create();
        // The reading goes into a separate collection, so a failed one adds nothing to Datos.
        if (!objFacturasRecibidas_->booBAS_MEM(*inst, codigo)) return false;
        Datos->Add(Variant(inst), kRec);
        MemAPantalla();
        return true;
    });
}

// The copy of the book's selected invoice is a new invoice: new code, the next number of the
// year, and neither annulment mark nor reason.
bool F_RECIB_NUEVA::booObtenerCopiaRecibida() {
    trampa::Pasos paso("booObtenerCopiaRecibida");
    auto inst = Collection::create();
    int32_t codigo = 0;
    paso([&] { codigo = largo("CABECERA_RECIBIDAS", "CODIGO", *colFacturaSeleccionada); });
    paso([&] {
        objGestorPantallas->DeshabilitarControl(kRec, "SERIE", *this, strNombrePantalla_);
        objGestorPantallas->DeshabilitarControl(kRec, "N_INICIO", *this, strNombrePantalla_);
    });
    paso([&] {
        // booBAS_MEM reports a failed read by returning false, which the step would not notice by
        // itself; fallar() records it as a failure.
        if (!objFacturasRecibidas_->booBAS_MEM(*inst, codigo)) paso.fallar();
    });
    // Stops before a code and number are requested for an invoice that was not read. It also
    // covers a failure to get the selected code, which would have left codigo at 0.
    if (paso.fallo()) return false;
    paso([&] { numerar(*Datos, *inst); });
    paso([&] { LimpiarMarcasDeCopia(*inst); });
    // Without this stop, an invoice still carrying the source's code or its annulment mark could
    // enter Datos as the copy.
    if (paso.fallo()) return false;
    paso([&] { Datos->Add(Variant(inst), kRec); });
    return paso.bien();
}

// After a save with "Guardar    y    Hacer Copia_": the invoice on screen, renumbered and
// without marks, is the copy.
void F_RECIB_NUEVA::CopiaRecibidaActual() {
    const char* titulo = "Copia Recibida Actual";
    Preparacion preparando(*this);
    trampa::paso(titulo, [&] {
        objGestorPantallas->DeshabilitarControl(kRec, "SERIE", *this, strNombrePantalla_);
        objGestorPantallas->DeshabilitarControl(kRec, "N_INICIO", *this, strNombrePantalla_);
    });
    trampa::paso(titulo, [&] {
        // The invoice already in Datos is changed in place: supplier, amounts and observations
        // remain, and nothing is read or added.
        Collection& inst = factura();
        numerar(*Datos, inst);
        // Has to come before booInicializarControles, which looks at MARCA_ANUL to decide whether
        // the invoice is read-only.
        LimpiarMarcasDeCopia(inst);
    });
    trampa::paso(titulo, [&] { MemAPantalla(); });
    trampa::paso(titulo, [&] { booInicializarControles(); });
}

// ---- controls by mode -----------------------------------------------------------------

bool F_RECIB_NUEVA::booInicializarControles() {
    trampa::Pasos paso("booInicializarControles");
    auto& gp = *objGestorPantallas;
    const std::string& p = strNombrePantalla_;
    // The series and the first number are never typed; the last number is left as the
    // screen's definition sets it.
    paso([&] {
        gp.DeshabilitarControl(kRec, "SERIE", *this, p);
        gp.DeshabilitarControl(kRec, "N_INICIO", *this, p);
    });
    // Must run before the loop and the observations step, since both act on the booSoloLectura_ it
    // settles.
    decidirSoloLectura({"MARCA_ANUL"}, paso);
    // The list is applied in both directions, so controls locked for one invoice are unlocked for
    // the next. SERIE and N_INICIO must stay out of it, or an editable invoice would enable them
    // again.
    for (const char* prop : kPorModo) {
        // One step per control, so a failure on one does not stop the others from being set; it
        // only makes the final result false.
        paso([&] {
            if (booSoloLectura_)
                gp.DeshabilitarControl(kRec, prop, *this, p);
            else
                gp.HabilitarControl(kRec, prop, *this, p);
        });
    }
    // An observation is typed only for a line with a base, whichever way the boxes were
    // enabled (a new invoice, the next one after a save, a copy).
    if (!booSoloLectura_) paso([&] { HabilDeshabilObservaciones(); });
    // The "..." button and the tabs stay usable in every mode.
    paso([&] { situacionPorIdioma(27, 37); });
    paso([&] { botonesPorModo(); });
    return paso.bien();
}

// ---- editing and save -----------------------------------------------------------------

void F_RECIB_NUEVA::alSalirDeCaja(int) {
    // Whichever box was left, the whole invoice is recalculated, so the index is not needed.
    trampa::paso("txt_LostFocus", [&] { Recalcular(); });
}

void F_RECIB_NUEVA::Recalcular() { CalculosRecibida(*Datos); }

bool F_RECIB_NUEVA::escribir() {
    // Receives all of Datos, not just the invoice. Of the mode flags only booALTA is passed, so
    // booCOPIA has no say in how the invoice is written.
    return objFacturasRecibidas_->booMEM_BAS(*Datos, booALTA, strIdioma);
}
