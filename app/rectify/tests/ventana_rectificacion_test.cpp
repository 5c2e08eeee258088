// The rectification editor window, headless over real databases: what it shows after its
// load, which controls each kind and state leave editable, the editing events, the
// observations and differences tabs, the entry order by Tab, and the save with its focus
// rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/tests/vuelta_tab.h"
#include "app/editors/tests/teclas_en_cola.h"
#include "app/rectify/F_RECT_NUEVA.h"
#include "app/rectify/tests/rectificacion_fixture.h"
#include "components/gestor_pantallas.h"

namespace {

// Opens the rectification editor over seeded databases and checks it from three sides: what the
// controls show, what Datos holds and what the save wrote. The fixture class builds the window
// with the fields an opener would set and finds its controls by property name, through the screen
// manager's links. Most edits are set directly in a box with the lost-focus handler called by
// hand, while the last tests send real keys and clicks to follow the focus. Window and fixture
// share one Datos, so a change on either side can be checked on the other.
Variant largoV(int v) { return Variant(int32_t(v)); }
// Reads amounts with a decimal point, as in "92.8"; the screen writes the same amount as "92,80".
Currency cur(const char* t) { return *Currency::parse(t); }

class VentanaRectificacion : public EntornoRectificacion {
protected:
    // The editor as its openers set it (kind 1 from the issued book, 2 and 3 new from the
    // rectifying book, or a modification), loaded and shown.
    std::unique_ptr<F_RECT_NUEVA> abrir(int tipo, bool alta, int codigo = 0, int numero = 0,
                                        bool agrupada = false, const char* idioma = "C") {
        // The logic object only carries the fields that an opener would set: they are copied to
        // the window, and the object is gone when this function returns. Datos survives it because
        // the fixture holds it too.
        std::unique_ptr<clsRectificacion> r = !alta       ? modificar(codigo, tipo)
                                              : tipo == 1 ? deEmitida(codigo, numero, agrupada)
                                                          : aMano(tipo);
        auto w = std::make_unique<F_RECT_NUEVA>();
        w->Datos = r->Datos;
        w->colFacturaSeleccionada = r->colFacturaSeleccionada;
        w->strIdioma = idioma;
        w->lngNumFactura = r->lngNumFactura;
        w->intTipoRectificacion = r->intTipoRectificacion;
        w->booFacturaAgrupamiento = r->booFacturaAgrupamiento;
        w->booALTA = r->booALTA;
        // The fields have to be in place by now, since the window loads from them; the pending
        // events are run so that the caller finds it loaded.
        w->show();
        QApplication::processEvents();
        return w;
    }
    // One screen shows several records, so objeto tells apart properties of the same name, such as
    // the NIF of the rectification and that of DECLARANTE.
    QWidget* control(F_RECT_NUEVA& w, const std::string& propiedad,
                     const char* objeto = "RECTIFICADAS") {
        QWidget* c = nullptr;
        objGestorPantallas->ObtenerControl(w, "F_RECT_NUEVA", objeto, propiedad, c);
        return c;
    }
    // Null for a property shown in something other than a ctlTextBox, such as a label.
    ctlTextBox* caja(F_RECT_NUEVA& w, const std::string& propiedad) {
        return qobject_cast<ctlTextBox*>(control(w, propiedad));
    }
    // Reads the control, whereas texto() and importe() read Datos; the tests use both to see
    // whether the two agree.
    std::string enPantalla(F_RECT_NUEVA& w, const std::string& propiedad,
                           const char* objeto = "RECTIFICADAS") {
        return controles::strTexto(control(w, propiedad, objeto));
    }
    // With salir false the text stays in the box and the lost-focus handler does not run, as when
    // the user goes straight to a button or a tab.
    void escribir(F_RECT_NUEVA& w, const std::string& propiedad, const std::string& valor,
                  bool salir = true) {
        ctlTextBox* c = caja(w, propiedad);
        c->Text(valor);
        if (salir) w.txt_LostFocus(int(controles::lngIndice(c)));
    }
    // The focus is held by the edit inside a ctlTextBox, so the search climbs through the parents
    // until one carries the name of a linked control. A button has no link and gives "". The
    // window is asked for its own focus widget, so it need not be the active one.
    std::string propiedadConFoco(F_RECT_NUEVA& w) {
        for (QWidget* f = w.focusWidget(); f; f = f->parentWidget()) {
            for (const auto& e : objGestorPantallas->Pantalla("F_RECT_NUEVA")->Enlaces) {
                if (QString::fromStdString(e.control) == f->objectName()) return e.propiedad;
            }
        }
        return "";
    }
    void elegirPestana(F_RECT_NUEVA& w, int tab) {
        w.tabRectificacion()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
};

TEST_F(VentanaRectificacion, NewOfASingleInvoiceShowsItsAmountsAndItsNumber) {
    guardarEmitida(5, "A", 7, 7, "100");
    // The number passed is 99 and the invoice's is 7; they differ so that the check on
    // lngNumFactura can show which one wins.
    auto w = abrir(1, true, 5, 99);
    EXPECT_EQ(w->windowTitle().toStdString(), "Rectificación de Factura Emitida");
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(w->tabRectificacion()->tabText(t).toStdString(),
                  strObtenerMensaje("PAN", t + 1, "C"));
    }
    EXPECT_EQ(w->lngNumFactura, 7);  // a single invoice always rectifies its own number
    EXPECT_EQ(enPantalla(*w, "SERIE"), "RECT");
    // The first number, as no rectification is stored yet.
    EXPECT_EQ(enPantalla(*w, "N_RECTIFICACION"), "1");
    // The last day of the month of the fixture's clock, 10 May 2003.
    EXPECT_EQ(enPantalla(*w, "FECHA"), "31-05-2003");
    EXPECT_EQ(enPantalla(*w, "NIF"), "87654321X");
    EXPECT_EQ(enPantalla(*w, "NOMBRE"), "CLIENTE");
    EXPECT_EQ(enPantalla(*w, "SERIE_ANT"), "A");
    EXPECT_EQ(enPantalla(*w, "N_FACTURA_EMI"), "7");
    // The previous amounts come from the stored invoice, 100 and its quota of 16, and the new ones
    // start equal to them, hence the total of 116.
    EXPECT_EQ(enPantalla(*w, "BASE_IMP_16_ANT"), "100,00");
    EXPECT_EQ(enPantalla(*w, "CUOTA_16_ANT"), "16,00");
    EXPECT_EQ(enPantalla(*w, "BASE_IMP_16_NUE"), "100,00");
    EXPECT_EQ(enPantalla(*w, "TOTAL_NUE"), "116,00");
    EXPECT_EQ(enPantalla(*w, "NIF", "DECLARANTE"), kNIFDeclarante);
    EXPECT_EQ(enPantalla(*w, "EJERCICIO", "SELECCION_FACTURAS"), "2003");
    // Boxes 33 and 4 take turns: 4 appears instead of 33 when the invoice already has a
    // rectification.
    EXPECT_TRUE(w->Txt(33)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Txt(4)->isVisibleTo(w.get()));
    // Labels 34 and 48 also take turns, by language: 34 in Spanish and 48 in Basque.
    EXPECT_TRUE(w->lblDat(34)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblDat(48)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Cmd(1)->isVisible());
    EXPECT_EQ(propiedadConFoco(*w), "FECHA");
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

// Opens the editor in ten situations and compares the groups of boxes with a row of flags. In "new
// kind 1 grouped", for example, {1, 0, 1, 0, 1, 0, 0} leaves open the header, the previous bases
// and the new bases, and locks the rest.
TEST_F(VentanaRectificacion, EachKindAndStateEnablesItsGroups) {
    using Grupo = std::vector<const char*>;
    const Grupo cabecera = {"FECHA", "NIF", "NOMBRE"};
    const Grupo cabeceraAnt = {"SERIE_ANT", "N_FACTURA_EMI", "N_FACTURA_RTF", "FECHA_ANT"};
    const Grupo basesAnt = {"BASE_IMP_4_ANT",        "BASE_IMP_7_ANT", "BASE_IMP_16_ANT",
                            "BASE_IMP_SIN_TIPO_ANT", "BASE_RE_05_ANT", "BASE_RE_1_ANT",
                            "BASE_RE_4_ANT",         "BASE_RE_175_ANT"};
    const Grupo nvAnt = {"BASE_IMP_NV_ANT", "CUOTA_NV_ANT", "BASE_RE_NV_ANT", "CUOTA_RE_NV_ANT"};
    const Grupo basesNue = {"BASE_IMP_4_NUE",        "BASE_IMP_7_NUE", "BASE_IMP_16_NUE",
                            "BASE_IMP_SIN_TIPO_NUE", "BASE_RE_05_NUE", "BASE_RE_1_NUE",
                            "BASE_RE_4_NUE",         "BASE_RE_175_NUE"};
    // The observations of the new lines go with the new bases, and only where the line
    // has a base.
    // The N.V. observation goes with its own group.
    struct Observacion {
        const char *caja, *base;
        // Index into the flags of the case: 4 is the group of the new bases and 6 the N.V.
        // observation.
        int grupo;
    };
    const Observacion observaciones[] = {{"DESC_DET_4_NUE", "BASE_IMP_4_NUE", 4},
                                         {"DESC_DET_7_NUE", "BASE_IMP_7_NUE", 4},
                                         {"DESC_DET_16_NUE", "BASE_IMP_16_NUE", 4},
                                         {"DESC_DET_SIN_TIPO_NUE", "BASE_IMP_SIN_TIPO_NUE", 4},
                                         {"DESC_DET_TIPO_NV_NUE", "BASE_IMP_NV_NUE", 6}};
    const Grupo nvNue = {"BASE_IMP_NV_NUE", "CUOTA_NV_NUE", "BASE_RE_NV_NUE", "CUOTA_RE_NV_NUE"};
    // Left empty on purpose of the loop over groups: the N.V. box also depends on its base, so
    // flag 6 is applied through the table of observations.
    const Grupo obsNV = {};
    struct Caso {
        const char* nombre;
        int tipo;
        bool alta;
        int codigo, numero;
        bool agrupada;
        // rectification header, previous header, previous bases, previous N.V., new bases
        // and observations, new N.V., N.V. observation, save shown, chained number shown
        bool e[7];
        bool guardar, numeroRtf;
    };
    guardarEmitida(5, "A", 7, 7, "100");
    // Covers the numbers 10 to 20, so the 12 asked for in the grouped case falls inside it.
    guardarEmitida(6, "A", 10, 20, "1000");
    guardarEmitida(8, "A", 30, 30, "100", "X");  // annulled
    guardarEmitida(9, "A", 40, 40, "100");
    // A chain on invoice 9; stored rectifications of each kind, one superseded.
    guardarRectificada(1, {{"COD_EMITIDA", largoV(9)},
                           {"N_FACTURA_EMI", largoV(40)},
                           {"N_RECTIFICACION", largoV(1)},
                           {"FECHA", Variant("2003-04-30")}});
    // The marks follow the kinds: MARCA_ANTER is stored for the one opened as kind 2 and
    // MARCA_RAPPEL for the one opened as kind 3.
    guardarRectificada(2, {{"N_RECTIFICACION", largoV(2)}, {"MARCA_ANTER", Variant("X")}});
    guardarRectificada(3, {{"N_RECTIFICACION", largoV(3)}, {"MARCA_RAPPEL", Variant("X")}});
    // Superseded because of MARCA_RECT: it must open with its boxes locked and no save button.
    guardarRectificada(4, {{"N_RECTIFICACION", largoV(4)},
                           {"MARCA_RECT", Variant("X")},
                           {"COD_EMITIDA", largoV(5)}});
    // Has no mark of its own and is locked because it points to invoice 8, which is annulled.
    guardarRectificada(7, {{"N_RECTIFICACION", largoV(7)}, {"COD_EMITIDA", largoV(8)}});
    const Caso casos[] = {
        {"new kind 1", 1, true, 5, 7, false, {1, 0, 0, 0, 1, 0, 0}, true, false},
        {"new kind 1 grouped", 1, true, 6, 12, true, {1, 0, 1, 0, 1, 0, 0}, true, false},
        {"new kind 1 chained", 1, true, 9, 40, false, {1, 0, 0, 0, 1, 0, 0}, true, true},
        {"new kind 2", 2, true, 0, 0, false, {1, 1, 1, 1, 1, 1, 0}, true, false},
        {"new kind 3", 3, true, 0, 0, false, {1, 0, 0, 0, 1, 1, 1}, true, false},
        {"stored kind 1", 1, false, 1, 0, false, {1, 0, 0, 0, 1, 0, 0}, true, false},
        {"stored kind 2", 2, false, 2, 0, false, {1, 0, 1, 1, 1, 1, 0}, true, false},
        {"stored kind 3", 3, false, 3, 0, false, {1, 0, 0, 0, 1, 1, 1}, true, false},
        {"stored superseded", 1, false, 4, 0, false, {0, 0, 0, 0, 0, 0, 0}, false, false},
        {"stored of an annulled", 1, false, 7, 0, false, {0, 0, 0, 0, 0, 0, 0}, false, false},
    };
    // The order must be that of the flags in Caso::e, since one index runs over both.
    const Grupo* grupos[] = {&cabecera, &cabeceraAnt, &basesAnt, &nvAnt,
                             &basesNue, &nvNue,       &obsNV};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = abrir(c.tipo, c.alta, c.codigo, c.numero, c.agrupada);
        for (int g = 0; g < 7; ++g) {
            for (const char* p : *grupos[g]) {
                EXPECT_EQ(caja(*w, p)->Enabled(), c.e[g]) << p;
            }
        }
        for (const Observacion& o : observaciones) {
            // The base is read from Datos after the load. For a new kind 1 on invoice 5 only the
            // 16 % line has one, so only its observation opens; a new kind 2 has none yet, and its
            // observations stay locked although their group is on.
            const bool conBase = !importe(o.base).isZero();
            EXPECT_EQ(caja(*w, o.caja)->Enabled(), c.e[o.grupo] && conBase) << o.caja;
        }
        // The series and the number are locked in every one of these situations.
        for (const char* p : {"SERIE", "N_RECTIFICACION"}) EXPECT_FALSE(caja(*w, p)->Enabled());
        // This button follows the header's flag.
        EXPECT_EQ(w->cmdL()->isEnabled(), c.e[0]);
        EXPECT_EQ(w->Cmd(1)->isVisible(), c.guardar);
        EXPECT_EQ(w->Txt(4)->isVisibleTo(w.get()), c.numeroRtf);
        EXPECT_EQ(w->Txt(33)->isVisibleTo(w.get()), !c.numeroRtf);
        EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
        w.reset();
    }
}

TEST_F(VentanaRectificacion, LeavingAChangedBoxRecalculatesAndTheDifferencesTabRefreshes) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    escribir(*w, "BASE_IMP_16_NUE", "80,00");
    // The recalculation on leaving the box also clears the mark of pending changes.
    EXPECT_FALSE(w->booDatosCambiados());
    // 16 % of 80 is 12.80, and the total is 80 + 12.80 = 92.80.
    EXPECT_EQ(enPantalla(*w, "CUOTA_16_NUE"), "12,80");
    EXPECT_EQ(enPantalla(*w, "TOTAL_NUE"), "92,80");
    EXPECT_EQ(importe("TOTAL_NUE"), cur("92.8"));
    // Nothing typed since: leaving a box does not redisplay.
    ponerImporte("TOTAL_NUE", "1");
    w->txt_LostFocus(int(controles::lngIndice(caja(*w, "FECHA"))));
    // The amount of 1 placed in Datos does not reach the screen, because the handler has no typed
    // change to process.
    EXPECT_EQ(enPantalla(*w, "TOTAL_NUE"), "92,80");
    // The differences are computed when their tab is chosen, after a fresh recalculation.
    escribir(*w, "BASE_IMP_16_NUE", "80,00", false);
    // Still blank: typing alone does not fill the differences.
    EXPECT_EQ(enPantalla(*w, "BASE_IMP_16", "DIFERENCIA"), "");
    elegirPestana(*w, 2);
    // New minus previous: 80 - 100 = -20, and for the quota 12.80 - 16 = -3.20.
    EXPECT_EQ(enPantalla(*w, "BASE_IMP_16", "DIFERENCIA"), "-20,00");
    EXPECT_EQ(enPantalla(*w, "CUOTA_16", "DIFERENCIA"), "-3,20");
    // 92.80 - 116 = -23.20. Had the 1 placed in Datos not been recalculated, the result would be
    // -115.
    EXPECT_EQ(enPantalla(*w, "TOTAL", "DIFERENCIA"), "-23,20");
    EXPECT_EQ(importe("TOTAL", "DIFERENCIA"), cur("-23.2"));
    EXPECT_EQ(enPantalla(*w, "TOTAL_NUE"), "92,80");
    elegirPestana(*w, 0);
    // Going back to the first tab leaves the computed differences in Datos.
    EXPECT_EQ(importe("TOTAL", "DIFERENCIA"), cur("-23.2"));
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

TEST_F(VentanaRectificacion, TypingTheNIFBlanksTheName) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    // A change in another box serves as the contrast: it must leave the name alone.
    caja(*w, "FECHA")->Text("30/05/2003");
    EXPECT_EQ(enPantalla(*w, "NOMBRE"), "CLIENTE");
    // The name goes as soon as the text changes; the lost-focus handler is not called here.
    caja(*w, "NIF")->Text("8765");
    EXPECT_EQ(enPantalla(*w, "NOMBRE"), "");
}

TEST_F(VentanaRectificacion, ObservationsTabEmptiesAndLocksLinesWithoutBase) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    escribir(*w, "BASE_IMP_4_NUE", "-5,00");
    // Written by code, so the text gets in although the 7 % line has no base; choosing the tab
    // must then remove it.
    escribir(*w, "DESC_DET_7_NUE", "sin base");
    escribir(*w, "DESC_DET_16_NUE", "con base");
    escribir(*w, "DESC_DET_4_NUE", "negativa");
    // The second visit must give the same result as the first: the kept texts survive and the
    // locked box stays locked.
    for (int vez = 0; vez < 2; ++vez) {
        elegirPestana(*w, 1);
        EXPECT_EQ(enPantalla(*w, "DESC_DET_7_NUE"), "");
        // Clearing only the screen would not be enough, because the text in Datos could still be
        // stored.
        EXPECT_EQ(texto("DESC_DET_7_NUE"), "");
        EXPECT_FALSE(caja(*w, "DESC_DET_7_NUE")->Enabled());
        EXPECT_EQ(enPantalla(*w, "DESC_DET_16_NUE"), "con base");
        EXPECT_TRUE(caja(*w, "DESC_DET_16_NUE")->Enabled());
        EXPECT_EQ(enPantalla(*w, "DESC_DET_4_NUE"), "negativa");  // negative counts
        EXPECT_TRUE(caja(*w, "DESC_DET_4_NUE")->Enabled());
        // The N.V. line has no base either, so its box is locked like that of the 7 % line.
        EXPECT_FALSE(caja(*w, "DESC_DET_TIPO_NV_NUE")->Enabled());
        elegirPestana(*w, 0);
    }
}

TEST_F(VentanaRectificacion, SaveTakesWhatIsOnScreenRecomputedAndCloses) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    // Typed, the box not left: the save copies and recomputes it.
    escribir(*w, "BASE_IMP_16_NUE", "80,00", false);
    // A click made by code, straight after typing: the lost-focus handler has not been called for
    // the box.
    w->Cmd(1)->click();
    EXPECT_TRUE(w->booAceptar);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_16_NUE"), "80");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "CUOTA_16_NUE"), "12.8");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "TOTAL_NUE"), "92.8");
    // The save also writes to the invoice: it is marked as rectified and linked to code 1, the new
    // rectification.
    EXPECT_EQ(columna("EMITIDAS", 5, "MARCA_RECT"), "X");
    EXPECT_EQ(columna("EMITIDAS", 5, "COD_RECTIFICADA_POR"), "1");
    // The code given on saving is put back into Datos.
    EXPECT_EQ(largo("CODIGO"), 1);
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

TEST_F(VentanaRectificacion, AFailedRuleKeepsTheWindowAndFocusesWhatItNames) {
    guardarEmitida(5, "A", 7, 7, "100");
    struct Caso {
        const char* nombre;
        const char* propiedad;  // typed, the box not left (null: nothing typed)
        const char* valor;
        long mensaje;
        const char* foco;  // "" = where it was
    };
    // The three failures differ in kind: a wrong date, a question answered No (a surcharge base of
    // -1 against a base of 100), and amounts left as opened, where new and previous are equal.
    const Caso casos[] = {
        {"date of another year", "FECHA", "15/04/2002", 3, "FECHA"},
        {"surcharge of another sign, No", "BASE_RE_4_NUE", "-1,00", 16, "BASE_RE_4_NUE"},
        {"no change", nullptr, nullptr, 19, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = abrir(1, true, 5, 7);
        if (c.propiedad) escribir(*w, c.propiedad, c.valor, false);
        // Puts the focus on a box that none of these rules names, so a focus that moved can be
        // told from one that stayed.
        caja(*w, "NOMBRE")->Enfocar();
        cajas_->clear();
        // Only the surcharge case asks a question; the other two show a notice.
        cajas_->answer(ui::No);
        w->Cmd(1)->click();
        // A fatal check, because the next line reads the first title and needs one box to have
        // been shown.
        ASSERT_EQ(cajas_->texts(),
                  std::vector<std::string>{strObtenerMensaje("ERR", c.mensaje, "C")});
        EXPECT_EQ(cajas_->titles()[0], w->windowTitle().toStdString());
        EXPECT_EQ(propiedadConFoco(*w), *c.foco ? c.foco : "NOMBRE");
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->booAceptar);
        // A refused save must write nothing: no rectification row, and no mark on the invoice
        // either.
        EXPECT_EQ(filas("RECTIFICADAS"), 0);
        EXPECT_EQ(columna("EMITIDAS", 5, "MARCA_RECT"), "<null>");
        w.reset();
    }
}

TEST_F(VentanaRectificacion, ARectificationThatCouldNotBeBuiltCannotBeSaved) {
    // The series of rappels is missing: the record is built, but incomplete.
    colListas->Item("SERIES").toCollection()->collectionAt(4)->Item("DES_CAS") = Variant("");
    auto w = abrir(3, true);
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("ERR", 31, "C")});
    EXPECT_TRUE(w->isVisible());
    // The window opens so that the user can see the message and leave, but without its save
    // button.
    EXPECT_FALSE(w->Cmd(1)->isVisible());
    cajas_->clear();
    // Calls the handler directly, past the hidden button: the refusal has to come from the
    // handler, and without a message.
    w->Cmd_Click(1);
    EXPECT_TRUE(cajas_->shown().empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->booAceptar);
    EXPECT_EQ(filas("RECTIFICADAS"), 0);
    w->Cmd(0)->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->booAceptar);
}

TEST_F(VentanaRectificacion, ARecordThatCannotBeReadIsNotOpenedSilently) {
    // The issued invoice of the row, and the stored rectification of the row, are gone.
    for (bool alta : {true, false}) {
        SCOPED_TRACE(alta ? "new of an issued invoice" : "modification");
        cajas_->clear();
        // Nothing has been stored in this test, so code 5 exists in neither table.
        auto w = alta ? abrir(1, true, 5, 7) : abrir(2, false, 5);
        // Only the last message is compared, so others may come before it.
        EXPECT_EQ(cajas_->texts().back(), strObtenerMensaje("ERR", 31, "C"));
        // abrir() has called show(), so the window has to close or hide itself when its load
        // fails.
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->booAceptar);
        EXPECT_EQ(filas("RECTIFICADAS"), 0);
        // Datos keeps the editor's records, the difference among them.
        EXPECT_TRUE(datos_->Exists("DIFERENCIA"));
        EXPECT_FALSE(datos_->Exists("RECTIFICADAS"));
    }
}

TEST_F(VentanaRectificacion, BasqueShowsItsTextsAndItsTaxSituationLabel) {
    auto w = abrir(3, true, 0, 0, false, "E");
    EXPECT_EQ(w->windowTitle().toStdString(), "Igorritako fakturaren zuzenketa");
    EXPECT_EQ(w->Cmd(1)->text().toStdString(), "Gorde eta irten");
    EXPECT_EQ(w->Cmd(0)->text().toStdString(), "Irten");
    EXPECT_EQ(w->tabRectificacion()->tabText(2).toStdString(), strObtenerMensaje("PAN", 3, "E"));
    // The tax situation label of the other language is hidden, the reverse of what the Spanish
    // window shows.
    EXPECT_FALSE(w->lblDat(34)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblDat(48)->isVisibleTo(w.get()));
    auto tasa = w->findChild<QLabel*>("lblTipo0_2_0");
    ASSERT_NE(tasa, nullptr);
    EXPECT_EQ(tasa->text().toStdString(), "%16");
    // Every caption is the screen's own, with no design mark left, and fits its label.
    for (const char* idioma : {"C", "E"}) {
        auto v = abrir(3, true, 0, 0, false, idioma);
        // A rate: the per cent sign after the number in Spanish, before it in Basque.
        const QRegularExpression tasa("^(%\\d+(,\\d+)?|\\d+(,\\d+)?%)$");
        const QRegularExpression forma(*idioma == 'E' ? "^%\\d" : "\\d%$");
        for (QLabel* l : v->findChildren<QLabel*>()) {
            EXPECT_FALSE(l->text().endsWith('_')) << l->objectName().toStdString();
            if (tasa.match(l->text()).hasMatch()) {
                EXPECT_TRUE(forma.match(l->text()).hasMatch())
                    << idioma << " " << l->objectName().toStdString();
            }
            // Measured with the label's own font, so a translation longer than its label fails
            // here.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                << idioma << " " << l->objectName().toStdString();
        }
        for (QPushButton* b : v->findChildren<QPushButton*>()) {
            // Buttons must leave at least 8 pixels beyond the text.
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
                << idioma << " " << b->objectName().toStdString();
        }
    }
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

}  // namespace

// A whole rectification typed with keys sent without pause, each to the box that holds the
// focus when it arrives: the entry order never stops on the tab bar and no key is lost.
TEST_F(VentanaRectificacion, AWholeRectificationTypedWithoutPauseKeepsEveryKey) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    // QApplication::focusWidget() only knows the focus of the active window, and the two helpers
    // below depend on it.
    QApplication::setActiveWindow(w.get());
    // The focus is looked up again at each call, so the keys go to whatever box the previous key
    // moved to, without naming it.
    auto teclear = [](const char* s) { QTest::keyClicks(QApplication::focusWidget(), s); };
    auto tecla = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    ASSERT_EQ(propiedadConFoco(*w), "FECHA");
    // The two-digit year is completed on the way to the database, which stores 30/04/2003.
    teclear("30/04/03");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(propiedadConFoco(*w), "NIF");
    // Return moves on like Tab, and the NIF is passed over unchanged.
    tecla(Qt::Key_Return);
    EXPECT_EQ(propiedadConFoco(*w), "NOMBRE");
    // Typing replaces the name loaded from the invoice; if it were appended, the stored text would
    // begin with "CLIENTE" twice.
    teclear("CLIENTE OTRO");
    tecla(Qt::Key_Return);
    EXPECT_EQ(propiedadConFoco(*w), "BASE_IMP_4_NUE");
    teclear("50");
    tecla(Qt::Key_Tab);
    // The first Tab stops at the surcharge base of the 4 % line and the second reaches the 7 %
    // base.
    tecla(Qt::Key_Tab);
    EXPECT_EQ(propiedadConFoco(*w), "BASE_IMP_7_NUE");
    teclear("20");
    tecla(Qt::Key_Tab);
    QTest::mouseClick(w->Cmd(1), Qt::LeftButton);
    ASSERT_TRUE(w->booAceptar) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(columna("RECTIFICADAS", 1, "FECHA"), "30/04/2003");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "NOMBRE"), "CLIENTE OTRO");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_4_NUE"), "50");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_7_NUE"), "20");
    // The 16 % base was not touched and keeps the invoice's amount.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_16_NUE"), "100");
}

// The same rectification as the window system delivers the keys: all queued before the
// first runs.
TEST_F(VentanaRectificacion, AWholeRectificationQueuedByTheWindowSystemKeepsEveryKey) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    QApplication::setActiveWindow(w.get());
    ASSERT_EQ(propiedadConFoco(*w), "FECHA");
    // The keys are handed over as one list, so the box that gets a key is settled only when its
    // turn comes; a focus change that came late would send text to the wrong box.
    teclas_en_cola::teclear(*w, {"30/04/03", Qt::Key_Tab, Qt::Key_Return, "Cliente otro",
                                 Qt::Key_Return, "50", Qt::Key_Tab, Qt::Key_Tab, "20",
                                 Qt::Key_Tab});
    // The final Tab leaves the 7 % base for its surcharge, so the whole sequence has been
    // processed before the click.
    EXPECT_EQ(propiedadConFoco(*w), "BASE_RE_1_NUE");
    QTest::mouseClick(w->Cmd(1), Qt::LeftButton);
    ASSERT_TRUE(w->booAceptar) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(columna("RECTIFICADAS", 1, "FECHA"), "30/04/2003");
    // The mixed case is stored as typed.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "NOMBRE"), "Cliente otro");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_4_NUE"), "50");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_7_NUE"), "20");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_16_NUE"), "100");
}

// A quarterly declarant's new kind-1 rectification is dated the last day of today's quarter.
TEST_F(VentanaRectificacion, QuarterlyDeclarantDatesANewRectificationAtTheQuartersEnd) {
    guardarEmitida(5, "A", 7, 7, "100");
    // Set before the window is opened, because the date is proposed during the load.
    objGestorObjetos->AsignarValor("DECLARANTE", "SIT_TRIB_RES", Variant("S"),
                                   *datos_->Item("DECLARANTE").toCollection());
    struct Caso {
        int mes;
        const char* fecha;
    };
    for (const Caso& c : {Caso{3, "31-03-2003"}, Caso{12, "31-12-2003"}}) {
        SCOPED_TRACE(c.fecha);
        // The month is copied into the function, which therefore does not depend on the loop
        // variable; TearDown restores the real clock.
        fechaHoy = [m = c.mes] { return Date::fromYMD(2003, m, 15); };
        auto w = abrir(1, true, 5, 7);
        EXPECT_EQ(enPantalla(*w, "FECHA"), c.fecha);
        EXPECT_EQ(texto("FECHA"), c.fecha);
    }
}

// Tab goes round every editable control of the tab shown and the window's own, both ways;
// the tab bar is never one of them: a key typed there would go nowhere.
TEST_F(VentanaRectificacion, TabGoesRoundEachTabsEntryOrderAndNeverStopsOnTheTabBar) {
    guardarEmitida(5, "A", 7, 7, "100");
    struct Caso {
        int pagina;
        std::vector<std::string> orden;  // from the first control the tab gives the focus to
    };
    // Header and buttons lie outside the tabs and so appear in all three orders. On the second tab
    // the round starts at its observations and reaches the header after the buttons.
    const Caso casos[] = {
        // The amounts as opened.
        {0,
         {"FECHA", "NIF", "NOMBRE", "BASE_IMP_4_NUE", "BASE_RE_05_NUE", "BASE_IMP_7_NUE",
          "BASE_RE_1_NUE", "BASE_IMP_16_NUE", "BASE_RE_4_NUE", "BASE_RE_175_NUE",
          "BASE_IMP_SIN_TIPO_NUE", "Cmd_1", "Cmd_0"}},
        // Observations only for the lines with a base: 4 % typed, 16 % from the invoice.
        {1, {"DESC_DET_4_NUE", "DESC_DET_16_NUE", "Cmd_1", "Cmd_0", "FECHA", "NIF", "NOMBRE"}},
        // The differences have no box: the header and the buttons.
        {2, {"FECHA", "NIF", "NOMBRE", "Cmd_1", "Cmd_0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        auto w = abrir(1, true, 5, 7);
        QApplication::setActiveWindow(w.get());
        // Gives the 4 % line a base, without which its observation would be locked and drop out of
        // the second order.
        escribir(*w, "BASE_IMP_4_NUE", "10");
        QTabBar* barra = w->tabRectificacion()->tabBar();
        if (c.pagina > 0)
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(c.pagina).center());
        comprobarVueltaConTab(
            c.orden,
            [&](QWidget* foco) {
                // A button is linked to no property, so it is identified by its object name, such
                // as "Cmd_1".
                const std::string p = propiedadConFoco(*w);
                return p.empty() ? foco->objectName().toStdString() : p;
            },
            [](QWidget* foco) { QTest::keyClick(foco, Qt::Key_Tab); });
    }
}

// Empty a base, Tab, click the observations: the box that takes the focus shows its text,
// white on blue, and it alone.
TEST_F(VentanaRectificacion, TheBoxFocusedAtTheObservationsTabShowsItsText) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto w = abrir(1, true, 5, 7);
    QApplication::setActiveWindow(w.get());
    escribir(*w, "BASE_IMP_4_NUE", "10");
    // An observation already in the box lets the test see that it is displayed when the focus
    // arrives.
    escribir(*w, "DESC_DET_16_NUE", "obs dieciseis");
    ctlTextBox* base4 = caja(*w, "BASE_IMP_4_NUE");
    QTest::mouseClick(base4->txt(), Qt::LeftButton);
    // Selects the whole amount and deletes it with real keys, so the box is emptied and left as a
    // user would do it.
    QTest::keyClick(base4->txt(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(base4->txt(), Qt::Key_Backspace);
    QTest::keyClick(base4->txt(), Qt::Key_Tab);
    QTabBar* barra = w->tabRectificacion()->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    // The 4 % line has just lost its base, so the first box that can take the focus is that of the
    // 16 % line.
    ASSERT_EQ(propiedadConFoco(*w), "DESC_DET_16_NUE");
    // Returns background and text colours of the inner edit as "#rrggbb/#rrggbb", taken from the
    // palette's Active group.
    const auto colores = [](ctlTextBox* c) {
        const QPalette p = c->txt()->palette();
        return (p.color(QPalette::Active, QPalette::Base).name() + "/"
                + p.color(QPalette::Active, QPalette::Text).name())
            .toStdString();
    };
    ctlTextBox* obs = caja(*w, "DESC_DET_16_NUE");
    EXPECT_EQ(obs->Text(), "obs dieciseis");
    EXPECT_EQ(colores(obs), "#0000ff/#ffffff");
    for (ctlTextBox* otra : w->findChildren<ctlTextBox*>()) {
        // Locked boxes are left out, so only those open for entry have to show the plain black on
        // white.
        if (otra != obs && otra->Enabled()) {
            EXPECT_EQ(colores(otra), "#ffffff/#000000") << otra->objectName().toStdString();
        }
    }
    EXPECT_FALSE(caja(*w, "DESC_DET_4_NUE")->Enabled());
}
