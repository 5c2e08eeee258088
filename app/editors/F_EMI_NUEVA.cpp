// F_EMI_NUEVA: controls, preparation of the invoice by mode, numbering, editing events,
// validation and save of one issued invoice.
#include "app/editors/F_EMI_NUEVA.h"

#include <functional>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include "app/calc/Calculos.h"
#include "app/core/FuncGenerales.h"
#include "app/core/lecturas.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/trampa.h"
#include "app/editors/reglas_factura.h"
#include "components/gestor_pantallas.h"
#include "general/funciones_basicas.h"
#include "general/val_fecha.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

// Runs the window that creates, copies, changes or shows one issued invoice. The invoice is an
// instance stored under kEmi in Datos: loading builds or reads it there and paints it, leaving a
// box recalculates it, and saving hands the whole of Datos to the database object. booALTA and
// booCOPIA decide how it is prepared and which controls are open. Its number is drawn for a series
// kept in strSerieNumerada_, which revisarSerie compares with the current one to number the
// invoice again. Many steps run inside the error trap, so one that fails shows its box and the
// next still runs.
const char* const kEmi = "EMITIDAS";
const char* const kPantalla = "F_EMI_NUEVA";

// The fifteen boxes that a read-only invoice locks, in their order.
const char* const kEditables[] = {
    "BASE_IMP_4", "BASE_IMP_7",  "BASE_IMP_16",      "BASE_IMP_SIN_TIPO",
    "BASE_RE_05", "BASE_RE_1",   "BASE_RE_4",        "BASE_RE_175",
    "FECHA",      "NIF",         "NOMBRE",           "DESC_DET_4",
    "DESC_DET_7", "DESC_DET_16", "DESC_DET_SIN_TIPO"};

Collection& instancia(Collection& datos, const char* nombre) {
    return *lecturas::instancia(datos, nombre);
}

using lecturas::largo;
using lecturas::texto;

// Works on whichever instance it is given, in Datos or not; booObtenerCopiaEmitida relies on this
// to number a copy before adding it.
void asignar(const char* propiedad, const Variant& valor, Collection& inst) {
    objGestorObjetos->AsignarValor(kEmi, propiedad, valor, inst);
}

// Series compare as the database compares text: without regard to case.
bool mismaSerie(const std::string& a, const std::string& b) { return text::iequals(a, b); }

}  // namespace

// ---- creation, controls, load ----------------------------------------------------------

F_EMI_NUEVA::F_EMI_NUEVA(QWidget* parent) : EditorFactura(kEmi, kPantalla, parent) {
    try {
        objFacturasEmitidas_ = new clsFacturasEmitidas();
        booDatosCambiados_ = false;
        strIdioma = "C";
        // With no mode flag set, CargaFacturaEmitida takes its last branch and reads the selected
        // invoice.
        booAceptar = booALTA = booMODIFICACION = booCOPIA = false;
        booSoloLectura_ = false;
        booRepintarAlCargar_ = true;
        ConstruirControles();
    } catch (...) {
    }
}

F_EMI_NUEVA::~F_EMI_NUEVA() {
    // Deleting the boxes moves the focus out of one of them: no handler runs on a window
    // that is going away.
    booDescargada_ = true;
    try {
        Datos.reset();
        delete objFacturasEmitidas_;
        objFacturasEmitidas_ = nullptr;
    } catch (...) {
    }
}

void F_EMI_NUEVA::ConstruirControles() {
    setObjectName(kPantalla);
    setWindowTitle("Nueva Factura Emitida_");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(640, 470);

    // The sizes match the highest indices used below: box 22 (19 + 3), data label 25 and button 2.
    // A control with a higher index needs a larger size here.
    dimensionar(23, 26, 3);
    franjaDeclarante({.ancho = 624,
                      .alto = 52,
                      .fila = 4,
                      .etiqueta = 110,
                      .nombre = 260,
                      .situacion = 300,
                      .anioX = 480,
                      .anioY = 28,
                      .anioEtiqueta = 70,
                      .anioAncho = 60,
                      .datos = {0, 1, 2, 3, 6}});
    cmdL_ = cabeceraConRango({.nombre = "PnlDireccion",
                              .ancho = 624,
                              .etiqueta = 60,
                              .x2 = 184,
                              .etiqueta2 = 84,
                              .x3 = 360,
                              .etiqueta3 = 86,
                              .anchoNombre = 430,
                              .primera = 0});

    tabEmitida_ = pestanasFactura("tabEmitida", {8, 152, 624, 270});
    auto importes = tabEmitida_->widget(0);
    auto observ = tabEmitida_->widget(1);

    // Amounts: one row per rate, then the 1,75 % surcharge row and the totals row.
    etiqueta(importes, "lbl_9", "Base Imponible_", 50, 4, 100);
    etiqueta(importes, "lbl_10", "Cuota_", 156, 4, 80);
    etiqueta(importes, "lbl_11", "Base R.E._", 300, 4, 100);
    etiqueta(importes, "lbl_12", "Cuota R.E._", 406, 4, 80);
    etiqueta(importes, "lbl_13", "Total_", 500, 4, 100);
    const char* tipos[] = {"4%", "7%", "16%", "--"};
    const char* tiposRE[] = {"0,5%", "1%", "4%"};
    // Box numbers do not follow the rows, so they are looked up here, while the data labels are
    // computed from the row. The 7% row (f = 1) has base box 18, quota label 11, surcharge box 7,
    // surcharge quota label 14 and total label 18.
    const int cajasBase[] = {6, 18, 17, 16};
    const int cajasRE[] = {9, 7, 8};
    for (int f = 0; f < 4; ++f) {
        int y = 28 + f * 28;
        etiqueta(importes, ("lblTipo_" + std::to_string(f)).c_str(), tipos[f], 4, y, 40);
        caja(importes, cajasBase[f], 50, y, 100);
        // The fourth row, the base without a rate, has no quota and no surcharge: only its base
        // box and its total.
        if (f < 3) {
            dato(importes, 10 + f, 156, y, 80);
            etiqueta(importes, ("lblTipoRE_" + std::to_string(f)).c_str(), tiposRE[f], 250, y, 46);
            caja(importes, cajasRE[f], 300, y, 100);
            dato(importes, 13 + f, 406, y, 80);
        }
        dato(importes, 17 + f, 500, y, 100);
    }
    // The fifth row starts at 28 + 4 * 28 = 140 and the totals row 34 lower, at 174.
    int y = 28 + 4 * 28;
    etiqueta(importes, "lblTipoRE_3", "1,75%", 250, y, 46);
    caja(importes, 10, 300, y, 100);
    dato(importes, 16, 406, y, 80);
    dato(importes, 21, 500, y, 100);
    y += 34;
    etiqueta(importes, "lbl_14", "Total_", 4, y, 40);
    dato(importes, 22, 50, y, 100);
    dato(importes, 23, 156, y, 80);
    dato(importes, 24, 406, y, 80);
    dato(importes, 25, 500, y, 100);
    for (QLabel* l : lblDat_) {
        // The parent test keeps the data labels of the upper strips out of the right alignment
        // meant for amounts.
        if (l && l->parent() == importes) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    for (int f = 0; f < 4; ++f) {
        int yo = 12 + f * 30;
        etiqueta(observ, ("lblObs_" + std::to_string(f)).c_str(), tipos[f], 8, yo, 40);
        // Boxes 19 to 22 hold the observations, in the same order of rates as the rows of amounts.
        caja(observ, 19 + f, 56, yo, 540);
    }

    const char* botones[] = {"Salir_", "Guardar_", "Guardar    y    Hacer Copia_"};
    const int xs[] = {8, 380, 470};
    const int ws[] = {90, 86, 162};
    for (int i = 0; i < 3; ++i) boton(this, i, botones[i], {xs[i], 432, ws[i], 28});

    // Connected once the pages exist, so adding them does not run the handler.
    connect(tabEmitida_, &QTabWidget::currentChanged, this, [this](int) { tabEmitida_Click(0); });
    verTeclas();
}

// booInicializarControles opens the series only with booALTA; in the other modes the box is
// disabled and the date is the first stop.
std::string F_EMI_NUEVA::campoInicial() const { return booALTA ? "SERIE" : "FECHA"; }

Collection& F_EMI_NUEVA::emitida() const { return factura(); }

// ---- preparing the invoice ------------------------------------------------------------

void F_EMI_NUEVA::CargaFacturaEmitida() {
    const char* titulo = "CargaFacturaEmitida";
    Preparacion preparando(*this);
    std::string serie;
    bool primera = false;
    trampa::paso(titulo, [&] { serie = strUltimaSerieIntroducida(); });
    // The previous instance goes first, because whichever branch runs next adds its own under the
    // same key.
    trampa::paso(titulo, [&] { EliminarDeColeccion(kEmi, *Datos); });
    trampa::paso(titulo, [&] {
        // booCOPIA is tested before booALTA because a copy may carry both flags, as revisarSerie
        // also expects.
        if (booCOPIA)
            booObtenerCopiaEmitida();
        else if (booALTA)
            booObtenerNuevaEmitida(serie, primera);
        else
            booObtenerDatosEmitida();
    });
    // Without an invoice there is nothing to prepare or paint, so the remaining steps are skipped.
    if (!facturaLeida()) return;
    trampa::paso(titulo, [&] { booInicializarControles(primera); });
    trampa::paso(titulo, [&] { MemAPantalla(); });
}

// Takes the series of the record with the highest CODIGO among this declarant's invoices of the
// selected year. No row, a failed query or an exception all give an empty text, which serieONueva
// later turns into the year.
std::string F_EMI_NUEVA::strUltimaSerieIntroducida() {
    try {
        std::string nif = texto("DECLARANTE", "NIF", instancia(*Datos, "DECLARANTE"));
        int32_t ejercicio =
            largo("SELECCION_FACTURAS", "EJERCICIO", instancia(*Datos, "SELECCION_FACTURAS"));
        Collection filas;
        if (!objBDEscritura->booRecuperarDatosSQL(
                "SELECT SERIE FROM EMITIDAS WHERE CODIGO = (SELECT MAX(CODIGO) FROM EMITIDAS"
                " WHERE NIF_DEC = ? AND EJERCICIO = ?)",
                db::positional({Variant(nif), Variant(ejercicio)}), filas, false)) {
            return "";
        }
        if (filas.Count() == 0) return "";
        // Rows and fields count from 1: this is the only field of the first row.
        return text::trim(filas.collectionAt(1)->textAt(1));
    } catch (const std::exception& e) {
        trampa::mostrar(e, "strUltimaSerieIntroducida");
        return "";
    }
}

// Builds an empty instance in Datos, numbers it in the given series, or in the selected year's
// when blank, and fills in the declarant and the year. The output flag is cleared at the start and
// set only after the last assignment, so it stays false on an exception.
bool F_EMI_NUEVA::booObtenerNuevaEmitida(const std::string& p_strSerie,
                                         bool& p_booPrimeraDeSerie) {
    p_booPrimeraDeSerie = false;
    try {
        auto inst = Collection::create();
        objGestorObjetos->booCrearObjeto(kEmi, *inst);
        Datos->Add(Variant(inst), kEmi);
        Collection& sel = instancia(*Datos, "SELECCION_FACTURAS");
        int32_t ejercicio = largo("SELECCION_FACTURAS", "EJERCICIO", sel);
        int32_t numero = numerar(*inst, serieONueva(p_strSerie), true);
        std::string nif = texto("DECLARANTE", "NIF", instancia(*Datos, "DECLARANTE"));
        asignar("NIF_DEC", Variant(nif), *inst);
        asignar("EJERCICIO", Variant(ejercicio), *inst);
        // Number 1 is taken as the start of a series; booInicializarControles then leaves N_INICIO
        // open and gives it the focus.
        if (numero == 1) p_booPrimeraDeSerie = true;
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booObtenerNuevaEmitida");
        return false;
    }
}

bool F_EMI_NUEVA::booObtenerDatosEmitida() {
    try {
        int32_t codigo = largo("CABECERA_EMITIDAS", "CODIGO", *colFacturaSeleccionada);
        auto inst = Collection::create();
        // The instance is added to Datos only after a successful read, so a failed one leaves no
        // half-read invoice there.
        if (!objFacturasEmitidas_->booBAS_MEM(*inst, codigo)) return false;
        Datos->Add(Variant(inst), kEmi);
        // The stored series counts as the one numbered, so a later comparison finds no change.
        strSerieNumerada_ = texto(kEmi, "SERIE", *inst);
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booObtenerDatosEmitida");
        return false;
    }
}

// Prepares the copy in a separate instance: reads the selected invoice, then draws a new code and
// number in the same series. A failed step does not stop the following ones, so the last step
// checks the accumulated result before it adds anything to Datos.
bool F_EMI_NUEVA::booObtenerCopiaEmitida() {
    trampa::Pasos paso("booObtenerCopiaEmitida");
    auto inst = Collection::create();
    std::string serie;
    paso([&] { EliminarDeColeccion(kEmi, *Datos); });
    paso([&] {
        int32_t codigo = largo("CABECERA_EMITIDAS", "CODIGO", *colFacturaSeleccionada);
        // A read that answers false throws nothing; without fallar() the last step would add an
        // instance that was not read.
        if (!objFacturasEmitidas_->booBAS_MEM(*inst, codigo)) paso.fallar();
    });
    // The series counts as numbered only once the copy is in Datos.
    const std::string numeradaAntes = strSerieNumerada_;
    paso([&] {
        serie = texto(kEmi, "SERIE", *inst);
        numerar(*inst, serie, false);
        LimpiarMarcasDeCopia(*inst);
    });
    // numerar() has already overwritten the remembered series, so the earlier value is put back
    // until the copy is really added.
    strSerieNumerada_ = numeradaAntes;
    paso([&] {
        if (!paso.bien()) return;
        Datos->Add(Variant(inst), kEmi);
        strSerieNumerada_ = serie;
    });
    return paso.bien();
}

// Turns the invoice already in Datos into its own copy: the same instance keeps its values and
// receives a new code and number, with no new read from the database.
void F_EMI_NUEVA::CopiaEmitidaActual() {
    const char* titulo = "Copia Emitida Actual";
    Preparacion preparando(*this);
    trampa::paso(titulo, [&] {
        Collection& inst = emitida();
        // The series comes from the instance itself, so numerar is told not to write it again.
        numerar(inst, texto(kEmi, "SERIE", inst), false);
        LimpiarMarcasDeCopia(inst);
    });
    trampa::paso(titulo, [&] { MemAPantalla(); });
    trampa::paso(titulo, [&] { booInicializarControles(false); });
}

// Starts a blank invoice in the series just typed; whatever else had been entered in the current
// one is dropped with its instance. Does nothing unless the box left is the series box.
void F_EMI_NUEVA::NuevaEmitidaDeNuevaSerie(int p_intIndex) {
    const char* titulo = "NuevaEmitidaDeNuevaSerie";
    Preparacion preparando(*this);
    try {
        QWidget* ctl = nullptr;
        objGestorPantallas->ObtenerControl(*this, strNombrePantalla_, kEmi, "SERIE", ctl);
        if (controles::lngIndice(ctl) != p_intIndex) return;
        // The series must be read before the instance that holds it is removed.
        std::string serie = texto(kEmi, "SERIE", emitida());
        EliminarDeColeccion(kEmi, *Datos);
        bool primera = false;
        booObtenerNuevaEmitida(serie, primera);
        booInicializarControles(primera);
    } catch (const std::exception& e) {
        trampa::mostrar(e, titulo);
    }
}

bool F_EMI_NUEVA::booObtenerCopiaNuevaSerie(const std::string& p_strSerie) {
    try {
        // renumerarEnSerie answers true whenever it returns, so false here means an exception
        // whose box has been shown.
        return renumerarEnSerie(p_strSerie);
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booObtenerCopiaNuevaSerie");
        return false;
    }
}

// New record code and the next number of the series for the invoice in Datos; every other
// value stays.
bool F_EMI_NUEVA::renumerarEnSerie(const std::string& p_strSerie) {
    numerar(emitida(), serieONueva(p_strSerie), true);
    return true;
}

// A blank series is the selected year's.
std::string F_EMI_NUEVA::serieONueva(const std::string& p_strSerie) {
    // The trim serves only the test: a series of spaces becomes the year, such as "2024", while "
    // A " is returned with its spaces.
    if (!text::trim(p_strSerie).empty()) return p_strSerie;
    return std::to_string(
        largo("SELECCION_FACTURAS", "EJERCICIO", instancia(*Datos, "SELECCION_FACTURAS")));
}

// Draws a new record code and the next number of the series, writes them (and the series,
// when asked) into the invoice and remembers the series they were drawn for.
int32_t F_EMI_NUEVA::numerar(Collection& p_Emitida, const std::string& p_strSerie,
                             bool p_booConSerie) {
    int32_t codigo = lngNuevoCodigo(kEmi);
    // Code and number are both drawn before anything is written, so a failure in either leaves the
    // invoice and the remembered series as they were.
    int32_t numero = lngNuevoNumeroEmitida(*Datos, p_strSerie);
    asignar("CODIGO", Variant(codigo), p_Emitida);
    if (p_booConSerie) asignar("SERIE", Variant(p_strSerie), p_Emitida);
    // A newly numbered invoice covers a single number: drawing 27 gives N_INICIO 27 and N_FIN 27.
    asignar("N_INICIO", Variant(numero), p_Emitida);
    asignar("N_FIN", Variant(numero), p_Emitida);
    // Remembered last: if an assignment throws, the old series stays and revisarSerie can still
    // see the difference.
    strSerieNumerada_ = p_strSerie;
    return numero;
}

// The number belongs to the series it was drawn for: once the series in the instance is
// another one, a new or copied invoice is numbered again before anything else uses it.
// True when it was.
bool F_EMI_NUEVA::revisarSerie(Origen p_Origen, int p_intIndex) {
    // Only with booALTA can the series change the number; the other tests cover a call made before
    // an invoice is in Datos.
    if (!booALTA || !Datos || !Datos->Exists(kEmi)) return false;
    std::string serie = texto(kEmi, "SERIE", emitida());
    // Retyping "a" as "A" is no change and draws no new number.
    if (mismaSerie(serie, strSerieNumerada_)) return false;
    if (booCOPIA) {
        booObtenerCopiaNuevaSerie(serie);
        return true;
    }
    // Leaving the series box starts a blank invoice; leaving another box falls through to the
    // renumbering below. The index matters only here, so the tab and save callers pass -1.
    if (p_Origen == Origen::SalidaCaja) {
        QWidget* ctl = nullptr;
        objGestorPantallas->ObtenerControl(*this, strNombrePantalla_, kEmi, "SERIE", ctl);
        if (controles::lngIndice(ctl) == p_intIndex) {
            NuevaEmitidaDeNuevaSerie(p_intIndex);
            return true;
        }
    }
    // Series changed without leaving its box (a tab click, a save): the data stay.
    trampa::paso("NuevaEmitidaDeNuevaSerie", [&] {
        renumerarEnSerie(serie);
        // Same rule as for a new invoice: number 1 opens N_INICIO for typing.
        if (largo(kEmi, "N_INICIO", emitida()) == 1) {
            objGestorPantallas->HabilitarControl(kEmi, "N_INICIO", *this, strNombrePantalla_);
        }
    });
    return true;
}

// ---- controls by mode -----------------------------------------------------------------

bool F_EMI_NUEVA::booInicializarControles(bool p_booPrimeraDeSerie) {
    const char* titulo = "booInicializarControles";
    trampa::Pasos paso(titulo);
    auto& gp = *objGestorPantallas;
    const std::string& p = strNombrePantalla_;

    paso([&] {
        if (!booALTA) {
            gp.DeshabilitarControl(kEmi, "SERIE", *this, p);
            gp.DeshabilitarControl(kEmi, "N_INICIO", *this, p);
            // A copy without booALTA leaves N_FIN as it stands.
            if (!booCOPIA) gp.DeshabilitarControl(kEmi, "N_FIN", *this, p);
        } else {
            gp.HabilitarControl(kEmi, "SERIE", *this, p);
            gp.HabilitarControl(kEmi, "N_INICIO", *this, p);
            gp.HabilitarControl(kEmi, "N_FIN", *this, p);
        }
    });
    // Comes before the steps below, which read booSoloLectura_ to lock or open the boxes.
    decidirSoloLectura({"MARCA_RECT", "MARCA_ANUL"}, paso);
    for (const char* prop : kEditables) {
        // One trapped step per box, so a control that fails does not leave the rest in the wrong
        // state.
        paso([&] {
            if (booSoloLectura_)
                gp.DeshabilitarControl(kEmi, prop, *this, p);
            else
                gp.HabilitarControl(kEmi, prop, *this, p);
        });
    }
    // An observation is typed only for a line with a base, whichever way the boxes were
    // enabled (a new invoice, the next one after a save, a copy).
    if (!booSoloLectura_) paso([&] { HabilDeshabilObservaciones(); });
    // A read-only invoice offers no way to change its customer either.
    paso([&] { cmdL_->setEnabled(!booSoloLectura_); });
    paso([&] {
        if (p_booPrimeraDeSerie)
            gp.HabilitarControl(kEmi, "N_INICIO", *this, p);
        else
            gp.DeshabilitarControl(kEmi, "N_INICIO", *this, p);
    });
    paso([&] { situacionPorIdioma(2, 3); });
    paso([&] { botonesPorModo(); });
    paso([&] {
        // The date takes the focus first; for the first invoice of a series the second call then
        // moves it to N_INICIO.
        gp.EnfocarControl(kEmi, "FECHA", *this, p);
        if (p_booPrimeraDeSerie) gp.EnfocarControl(kEmi, "N_INICIO", *this, p);
    });
    return paso.bien();
}

// ---- editing ----------------------------------------------------------------------------

void F_EMI_NUEVA::alSalirDeCaja(int p_intIndex) {
    // Two separate steps, so a failed calculation does not prevent the check of the series.
    trampa::Pasos paso("txt_LostFocus");
    paso([&] { Recalcular(); });
    paso([&] { revisarSerie(Origen::SalidaCaja, p_intIndex); });
}

void F_EMI_NUEVA::tabEmitida_Click(int) { tab_Click(); }

// A series changed without leaving its box numbers the invoice again first.
void F_EMI_NUEVA::antesDeObservaciones() { revisarSerie(Origen::Pestana, -1); }

void F_EMI_NUEVA::CargaFactura() { CargaFacturaEmitida(); }
void F_EMI_NUEVA::CopiaActual() { CopiaEmitidaActual(); }
const reglas::Cadena& F_EMI_NUEVA::cadena() const { return reglas::cadenaEmitida(); }
QTabWidget* F_EMI_NUEVA::pestanas() const { return tabEmitida_; }

// Works on the invoice in Datos, not on the boxes, so typed values must have reached Datos before
// this runs.
void F_EMI_NUEVA::Recalcular() { CalculosEmitida(*Datos); }

// ---- buttons and save -----------------------------------------------------------------

void F_EMI_NUEVA::antesDeGuardar() { revisarSerie(Origen::Guardar, -1); }

bool F_EMI_NUEVA::escribir() {
    // The whole collection is handed over, not just the invoice. Its number must already belong to
    // its series, which antesDeGuardar settles through revisarSerie.
    return objFacturasEmitidas_->booMEM_BAS(*Datos, booALTA, strIdioma);
}
