// The received-invoice editor: numbering in the declarant's year, modes and controls, editing
// and recalculation, the observations tab, continuous entry, copies without marks, read-only
// invoices, and the window's closing and activation rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/F_RECIB_NUEVA.h"
#include "app/editors/tests/editor_fixture.h"
#include "app/editors/tests/teclas_en_cola.h"

namespace {

long numero(const Variant& v) { return v.toLong(); }

// The bound boxes among the controls a read-only invoice locks.
const char* const kCajas[] = {"FECHA",
                              "NIF",
                              "NOMBRE",
                              "DED_BASE_IMP_4",
                              "DED_BASE_IMP_7",
                              "DED_BASE_IMP_16",
                              "DED_BASE_IMP_SIN_TIPO",
                              "DED_BASE_IMP_NV",
                              "DED_CUOTA_NV",
                              "NO_DED_BASE_IMP_4",
                              "NO_DED_BASE_IMP_7",
                              "NO_DED_BASE_IMP_16",
                              "NO_DED_BASE_IMP_SIN_TIPO",
                              "NO_DED_BASE_IMP_NV",
                              "NO_DED_CUOTA_NV",
                              "NO_DED_BASE_RE_05",
                              "NO_DED_BASE_RE_1",
                              "NO_DED_BASE_RE_4",
                              "NO_DED_BASE_RE_NV",
                              "NO_DED_BASE_RE_175",
                              "NO_DED_CUOTA_RE_NV",
                              "DED_DESC_DET_4",
                              "DED_DESC_DET_NV",
                              "NO_DED_DESC_DET_4",
                              "NO_DED_DESC_DET_NV"};

}  // namespace

// Runs the shared fixture on received invoices. guardar, fila and abrir hide the inherited ones of
// the same name, while caja, escribir, cuenta, campo and valor are reused and follow tipo_. The
// hidden methods are not virtual, so the shared probar... checks cannot reach this class's abrir
// by themselves and are given it as a function.
class EditorRecibida : public EntornoEditor {
protected:
    void SetUp() override {
        EntornoEditor::SetUp();
        // From here the inherited helpers read the RECIBIDAS table, its screen bindings and its
        // record in Datos instead of those of EMITIDAS.
        tipo_ = "RECIBIDAS";
    }

    // A received invoice stored in the write database.
    struct Recibida {
        // The tests fill this struct by position, as in {7, 40, 40, "REC", "OTRO0000T"}, so the
        // order of the fields must not change.
        int codigo;
        int inicio, fin;
        std::string serie = "REC";
        std::string nif_dec = kNIFDeclarante;
        int ejercicio = 2003;
        std::string marcaAnul{}, motivoAnul{};
        long dedBase4 = 1000000;  // ten-thousandths: 100,00
    };
    // Stores the row by SQL with a fixed date and period (March, 3), supplier NIF and name. The
    // default base of 100,00 gives a quota of 1000000 / 25 = 40000 raw, that is 4,00, and a total
    // of 104,00. The other amount columns are not set.
    void guardar(const Recibida& f) {
        // Only a truly empty text becomes NULL; a mark made of spaces is stored as it is.
        auto nulo = [](const std::string& s) { return s.empty() ? Variant::null() : Variant(s); };
        escritura_->execute(
            "INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NIF, NOMBRE, DED_BASE_IMP_4, DED_CUOTA_4, DED_TOTAL, MARCA_ANUL,"
            " MOTIVO_ANUL) VALUES (?, ?, ?, 3, ?, ?, ?, '2003-03-15', '87654321X', 'PROVEEDOR',"
            " ?, ?, ?, ?, ?)",
            db::positional({Variant(int32_t(f.codigo)), Variant(f.nif_dec),
                            Variant(int32_t(f.ejercicio)), Variant(f.serie),
                            Variant(int32_t(f.inicio)), Variant(int32_t(f.fin)),
                            Variant(Currency::fromRaw(f.dedBase4)),
                            Variant(Currency::fromRaw(f.dedBase4 / 25)),
                            Variant(Currency::fromRaw(f.dedBase4 + f.dedBase4 / 25)),
                            nulo(f.marcaAnul), nulo(f.motivoAnul)}));
    }
    CollectionPtr fila(int codigo) {
        auto f = Collection::create();
        objGestorObjetos->booCrearObjeto("CABECERA_RECIBIDAS", *f);
        objGestorObjetos->AsignarValor("CABECERA_RECIBIDAS", "CODIGO", Variant(int32_t(codigo)),
                                       *f);
        return f;
    }
    // Properties are set before show(), since the editor has its invoice loaded by the time this
    // returns. A nonzero codigo selects a stored invoice to modify or copy; the row carries only
    // the code, so the rest of what is shown comes from the table.
    std::unique_ptr<F_RECIB_NUEVA> abrir(bool alta, bool copia, int codigo = 0,
                                         const std::string& idioma = "C") {
        auto e = std::make_unique<F_RECIB_NUEVA>();
        e->Datos = datos_;
        if (codigo) e->colFacturaSeleccionada = fila(codigo);
        e->strIdioma = idioma;
        e->booALTA = alta;
        e->booMODIFICACION = !alta;
        e->booCOPIA = copia;
        e->show();
        QApplication::processEvents();
        return e;
    }
    // A valid invoice on screen: a date of the year and one base.
    void rellenar(F_RECIB_NUEVA& e) {
        // Neither box is left, so no lost-focus handler has run when a test presses a button after
        // this.
        escribir(e, "FECHA", "15/04/2003", false);
        escribir(e, "DED_BASE_IMP_4", "100,00", false);
    }
    std::string textoDe(F_RECIB_NUEVA& e, int i) { return e.lblDat(i)->text().toStdString(); }
};

TEST_F(EditorRecibida, FirstInvoiceOfTheYearIsNumberOneInTheOneSeries) {
    // Its code still counts: the new invoice is number 1 of this declarant but record 8, one after
    // 7.
    guardar({7, 40, 40, "REC", "OTRO0000T"});  // another declarant's only
    // Nothing is saved in the loop, so both languages expect the same number and code.
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The series is taken in Spanish whatever the window's language.
        auto serie = colListas->Item("SERIES").toCollection()->Item(1).toCollection();
        // The Basque name of the series is made different from "REC", so taking it by the window's
        // language would show up as "ERREK".
        serie->Remove("DES_EUS");
        serie->Add(Variant("ERREK"), "DES_EUS");
        auto e = abrir(true, false, 0, idioma);
        EXPECT_EQ(valor("SERIE").toString(), "REC");
        EXPECT_EQ(numero(valor("N_INICIO")), 1);
        EXPECT_EQ(numero(valor("N_FIN")), 1);
        EXPECT_EQ(numero(valor("CODIGO")), 8);
        EXPECT_EQ(valor("NIF_DEC").toString(), kNIFDeclarante);
        EXPECT_EQ(numero(valor("EJERCICIO")), 2003);
        EXPECT_FALSE(caja(*e, "SERIE")->Enabled());
        EXPECT_FALSE(caja(*e, "N_INICIO")->Enabled());  // even number 1
        EXPECT_TRUE(caja(*e, "N_FIN")->Enabled());
        EXPECT_EQ(propiedadConFoco(*e), "FECHA");
        EXPECT_EQ(e->Cmd(1)->text().toStdString(), strObtenerMensaje("PAN", 25, idioma));
        EXPECT_EQ(e->Cmd(2)->text().toStdString(), strObtenerMensaje("PAN", 21, idioma));
        EXPECT_EQ(e->tabRecibida()->tabText(1).toStdString(), strObtenerMensaje("PAN", 2, idioma));
        const bool cas = std::string(idioma) == "C";
        // Labels 27 and 37 are alternatives: the first shows only in Spanish, the second only in
        // Basque.
        EXPECT_EQ(e->lblDat(27)->isHidden(), !cas);
        EXPECT_EQ(e->lblDat(37)->isHidden(), cas);
        EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
    }
}

TEST_F(EditorRecibida, EmptyTableGivesCodeOne) {
    auto e = abrir(true, false);
    EXPECT_EQ(numero(valor("CODIGO")), 1);
}

// The number follows the declarant's last of the year whatever the series; others' invoices
// count only for the record code.
TEST_F(EditorRecibida, NumberFollowsTheYearsLastWhateverTheSeries) {
    // The next number is 10, after the highest N_FIN of this declarant in 2003 (9), not after the
    // latest row's 4. The 50 is another declarant's and the 60 is of 2002. The code is also 10,
    // but from another source: the highest code of the whole table is 9.
    guardar({1, 6, 9, "X"});
    guardar({2, 4, 4, "Y"});
    guardar({3, 1, 50, "REC", "OTRO0000T"});
    Recibida otroAnio{9, 1, 60};
    otroAnio.ejercicio = 2002;
    guardar(otroAnio);
    auto e = abrir(true, false);
    EXPECT_EQ(numero(valor("N_INICIO")), 10);
    EXPECT_EQ(numero(valor("N_FIN")), 10);
    EXPECT_EQ(numero(valor("CODIGO")), 10);
    EXPECT_EQ(valor("SERIE").toString(), "REC");
}

TEST_F(EditorRecibida, LeavingAChangedBaseRecalculatesBothParts) {
    auto e = abrir(true, false);
    escribir(*e, "DED_BASE_IMP_16", "100");
    // Label 2 is the 16 % quota of 100, and label 12 the total of the deductible part, 100 + 16.
    EXPECT_EQ(textoDe(*e, 2), "16,00");
    EXPECT_EQ(textoDe(*e, 12), "116,00");
    escribir(*e, "NO_DED_BASE_IMP_16", "200");
    escribir(*e, "NO_DED_BASE_RE_4", "200");
    // In the non-deductible part 200 gives 32 at 16 % and 8 of surcharge at 4 %, so its total is
    // 200 + 32 + 8 = 240. The deductible total in label 12 must stay at 116.
    EXPECT_EQ(textoDe(*e, 15), "32,00");
    EXPECT_EQ(textoDe(*e, 19), "8,00");
    EXPECT_EQ(textoDe(*e, 34), "240,00");
    EXPECT_EQ(textoDe(*e, 12), "116,00");
    // The flag is down once the boxes are left, although nothing has been saved: it does not tell
    // whether the invoice has unsaved changes.
    EXPECT_FALSE(e->booDatosCambiados());
    // Every keystroke in the NIF box empties the name at once.
    caja(*e, "NOMBRE")->Text("ALGUIEN");
    // The lost-focus handler is not called here, so the name must be emptied by the change of text
    // itself.
    caja(*e, "NIF")->Text("1");
    EXPECT_EQ(caja(*e, "NOMBRE")->Text(), "");
}

TEST_F(EditorRecibida, ContinuousEntryThenModificationCloses) {
    guardar({1, 1, 1});
    auto e = abrir(true, false);
    rellenar(*e);
    e->Cmd_Click(1);
    EXPECT_TRUE(e->booAceptar);
    // Saving a new invoice keeps the window open and prepares the next one; saving a modification,
    // further down, closes it.
    EXPECT_TRUE(e->isVisible());
    // The period comes from the date typed: 15 April gives 4.
    EXPECT_EQ(cuenta("CODIGO = 2 AND SERIE = 'REC' AND N_INICIO = 2 AND PERIODO = 4"), 1)
        << ::testing::PrintToString(cajas_->texts());
    // A stored amount reads back without padding, "4", while the screen shows two decimals.
    EXPECT_EQ(campo(2, "DED_CUOTA_4"), "4");
    EXPECT_EQ(numero(valor("CODIGO")), 3);
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "");
    EXPECT_EQ(propiedadConFoco(*e), "FECHA");

    // The second editor works on the same datos_ as the first, so from here the test uses only m.
    auto m = abrir(false, false, 1);
    EXPECT_EQ(m->Cmd(1)->text().toStdString(), strObtenerMensaje("PAN", 26, "C"));
    // The stored name is shown: the NIF box is filled before it.
    EXPECT_EQ(caja(*m, "NIF")->Text(), "87654321X");
    EXPECT_EQ(caja(*m, "NOMBRE")->Text(), "PROVEEDOR");
    EXPECT_EQ(propiedadConFoco(*m), "FECHA");
    escribir(*m, "DED_BASE_IMP_4", "200");
    m->Cmd_Click(1);
    EXPECT_TRUE(m->booAceptar);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(campo(1, "DED_BASE_IMP_4"), "200");
    EXPECT_EQ(campo(1, "DED_CUOTA_4"), "8");
    EXPECT_EQ(campo(1, "NOMBRE"), "PROVEEDOR");
    // The modification updated row 1 in place; the other row is the one saved through e.
    EXPECT_EQ(cuenta(), 2);
}

TEST_F(EditorRecibida, GroupedInvoiceSavedAndCopiedGivesTheNextSingleNumber) {
    guardar({1, 1, 9});
    auto e = abrir(true, false);
    ASSERT_EQ(numero(valor("N_INICIO")), 10);
    rellenar(*e);
    escribir(*e, "NIF", "87654321X");
    // One record now covers numbers 10 to 14, so the next free number is 15.
    escribir(*e, "N_FIN", "14");
    e->Cmd_Click(2);
    EXPECT_EQ(cuenta("CODIGO = 2 AND N_INICIO = 10 AND N_FIN = 14"), 1)
        << ::testing::PrintToString(cajas_->texts());
    EXPECT_TRUE(e->booALTA && e->booCOPIA && e->booAceptar);
    EXPECT_EQ(numero(valor("CODIGO")), 3);
    EXPECT_EQ(numero(valor("N_INICIO")), 15);
    // The copy does not repeat the span of five numbers: both ends are 15.
    EXPECT_EQ(numero(valor("N_FIN")), 15);
    // The screen writes the date with dashes, although it was typed with slashes.
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "15-04-2003");
    EXPECT_EQ(caja(*e, "NIF")->Text(), "87654321X");
    EXPECT_EQ(caja(*e, "DED_BASE_IMP_4")->Text(), "100,00");
    EXPECT_FALSE(caja(*e, "N_INICIO")->Enabled());
    EXPECT_EQ(propiedadConFoco(*e), "FECHA");
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta("N_INICIO = 15 AND N_FIN = 15"), 1);
}

// A copy is a new invoice: from the book or after a save, it carries neither mark nor reason.
TEST_F(EditorRecibida, CopiesCarryNoAnnulmentMarkOrReason) {
    Recibida anulada{4, 2, 2};
    anulada.marcaAnul = "X";
    anulada.motivoAnul = "Duplicada";
    guardar(anulada);
    auto e = abrir(true, true, 4);
    EXPECT_EQ(numero(valor("CODIGO")), 5);
    // The annulled invoice keeps its number in the count: the last one is 2, so the copy gets 3.
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
    EXPECT_EQ(valor("MARCA_ANUL").toString(), "");
    EXPECT_EQ(valor("MOTIVO_ANUL").toString(), "");
    EXPECT_EQ(valor("NOMBRE").toString(), "PROVEEDOR");
    // The read-only state follows the mark, so a copy without it can be edited.
    EXPECT_FALSE(e->booSoloLectura());
    EXPECT_TRUE(caja(*e, "FECHA")->Enabled());
    EXPECT_EQ(e->Cmd(1)->text().toStdString(), strObtenerMensaje("PAN", 25, "C"));
    e->Cmd_Click(2);
    // The cleared texts must reach the table as NULL, not as empty strings.
    EXPECT_EQ(cuenta("CODIGO = 5 AND MARCA_ANUL IS NULL AND MOTIVO_ANUL IS NULL"), 1)
        << ::testing::PrintToString(cajas_->texts());
    // The copy made after that save: set a mark behind the screen, it goes too.
    Collection& inst = *datos_->Item("RECIBIDAS").toCollection();
    // Saving with button 2 stored code 5 and left its copy, code 6, in Datos. The mark is then
    // written straight into that record.
    EXPECT_EQ(numero(valor("CODIGO")), 6);
    objGestorObjetos->AsignarValor("RECIBIDAS", "MARCA_ANUL", Variant("X"), inst);
    objGestorObjetos->AsignarValor("RECIBIDAS", "MOTIVO_ANUL", Variant("Otra"), inst);
    e->Cmd_Click(2);
    EXPECT_EQ(valor("MARCA_ANUL").toString(), "");
    EXPECT_EQ(valor("MOTIVO_ANUL").toString(), "");
}

TEST_F(EditorRecibida, AnnulledInvoiceIsReadOnlyAndItsCopyWritesNothingBack) {
    Recibida f{4, 2, 2};
    f.marcaAnul = "X";
    f.motivoAnul = "Error";
    guardar(f);
    auto e = abrir(false, false, 4);
    EXPECT_TRUE(e->booSoloLectura());
    // A null box would crash here, so each name in kCajas must be bound on the screen.
    for (const char* p : kCajas) EXPECT_FALSE(caja(*e, p)->Enabled()) << p;
    EXPECT_FALSE(e->lblDat(12)->isEnabled());
    EXPECT_FALSE(caja(*e, "SERIE")->Enabled());
    // With nothing to save the first button is hidden, and the second changes its caption from
    // text 21 to text 22.
    EXPECT_TRUE(e->Cmd(1)->isHidden());
    EXPECT_EQ(e->Cmd(2)->text().toStdString(), strObtenerMensaje("PAN", 22, "C"));
    EXPECT_TRUE(e->cmdL()->isEnabled());  // the "..." button and the tabs stay usable
    // The date box is asked for the focus, but a disabled box shows no focus colours.
    EXPECT_EQ(caja(*e, "FECHA")->lngBackColor(), caja(*e, "NIF")->lngBackColor());
    // The observations tab changes nothing on a read-only invoice.
    e->tabRecibida()->setCurrentIndex(1);
    EXPECT_FALSE(caja(*e, "DED_DESC_DET_4")->Enabled());
    e->tabRecibida()->setCurrentIndex(0);
    // Someone else changes the stored invoice meanwhile: the copy must not overwrite it.
    escritura_->execute("UPDATE RECIBIDAS SET NOMBRE = 'CAMBIADO' WHERE CODIGO = 4");
    e->Cmd_Click(2);
    EXPECT_EQ(campo(4, "NOMBRE"), "CAMBIADO");
    EXPECT_EQ(campo(4, "MARCA_ANUL"), "X");
    // No save has taken place, so the editor must not report one; the flag rises only after the
    // save at the end.
    EXPECT_FALSE(e->booAceptar);
    // The same window turns from a read-only view into a new copy, so its boxes, buttons and
    // captions must all change back.
    EXPECT_TRUE(e->booALTA && e->booCOPIA);
    EXPECT_FALSE(e->booSoloLectura());
    EXPECT_EQ(numero(valor("CODIGO")), 5);
    EXPECT_EQ(valor("MARCA_ANUL").toString(), "");
    EXPECT_EQ(valor("MOTIVO_ANUL").toString(), "");
    EXPECT_TRUE(caja(*e, "FECHA")->Enabled());
    EXPECT_FALSE(e->Cmd(1)->isHidden());
    EXPECT_EQ(e->Cmd(2)->text().toStdString(), strObtenerMensaje("PAN", 21, "C"));
    e->Cmd_Click(1);
    // The annulled invoice and its saved copy, code 5.
    EXPECT_EQ(cuenta(), 2);
    EXPECT_TRUE(e->booAceptar);
}

TEST_F(EditorRecibida, BlankAnnulmentMarkIsNotReadOnly) {
    Recibida f{4, 2, 2};
    // Two spaces are not empty, so guardar stores them instead of NULL, and the editor must treat
    // them as no mark.
    f.marcaAnul = "  ";
    guardar(f);
    auto e = abrir(false, false, 4);
    EXPECT_FALSE(e->booSoloLectura());
    EXPECT_TRUE(caja(*e, "NIF")->Enabled());
    EXPECT_FALSE(e->Cmd(1)->isHidden());
}

TEST_F(EditorRecibida, ObservationsTabClearsAndLocksLinesWithoutBase) {
    auto e = abrir(true, false);
    escribir(*e, "NO_DED_BASE_IMP_NV", "-10");  // a negative base counts as a base
    escribir(*e, "NO_DED_CUOTA_NV", "-1");
    // Both observations are typed while the amounts tab is showing. Opening the other tab then
    // clears and locks the one whose line has no base, and keeps the one standing on -10.
    escribir(*e, "DED_DESC_DET_NV", "sin base", false);
    escribir(*e, "NO_DED_DESC_DET_NV", "con base", false);
    e->tabRecibida()->setCurrentIndex(1);
    EXPECT_EQ(caja(*e, "DED_DESC_DET_NV")->Text(), "");
    EXPECT_FALSE(caja(*e, "DED_DESC_DET_NV")->Enabled());
    EXPECT_EQ(caja(*e, "NO_DED_DESC_DET_NV")->Text(), "con base");
    EXPECT_TRUE(caja(*e, "NO_DED_DESC_DET_NV")->Enabled());
    EXPECT_FALSE(caja(*e, "DED_DESC_DET_4")->Enabled());
    // Back on the amounts, the base set to zero: the save drops its observation.
    e->tabRecibida()->setCurrentIndex(0);
    escribir(*e, "FECHA", "15/04/2003");
    // Gives the invoice another base, so it still has an amount once the NV line goes to zero.
    escribir(*e, "DED_BASE_IMP_4", "5");
    // The observations tab is not opened again after this, so the save itself must drop the text
    // "con base".
    escribir(*e, "NO_DED_BASE_IMP_NV", "0");
    escribir(*e, "NO_DED_CUOTA_NV", "0");
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(campo(1, "NO_DED_DESC_DET_NV"), "");
}

TEST_F(EditorRecibida, SaveRecomputesTheAmountsFromTheScreen) {
    auto e = abrir(true, false);
    escribir(*e, "FECHA", "15/04/2003", false);
    escribir(*e, "NO_DED_BASE_IMP_16", "50", false);  // the button is pressed without leaving
    e->Cmd_Click(1);
    // 16 % of 50 is 8 and the total 58. No handler has run for the base, so the save must compute
    // both.
    EXPECT_EQ(campo(1, "NO_DED_CUOTA_16"), "8");
    EXPECT_EQ(campo(1, "NO_DED_TOTAL"), "58");
}

// Only "Salir_" and a saved modification close the window.
TEST_F(EditorRecibida, EscapeAndTheCloseBoxDoNothing) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    caja(*e, "FECHA")->Enfocar();
    // The key goes to the inner edit, which holds the keyboard focus, not to the ctlTextBox around
    // it.
    QTest::keyClick(caja(*e, "FECHA")->txt(), Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());
    // A close event starts out accepted, so finding it not accepted shows that the editor refused
    // it.
    QCloseEvent desdeFuera;
    QCoreApplication::sendEvent(e.get(), &desdeFuera);
    EXPECT_FALSE(desdeFuera.isAccepted());
    EXPECT_TRUE(e->isVisible());
    // Button 0 closes the window without saving.
    e->Cmd_Click(0);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(cuenta(), 0);
}

TEST_F(EditorRecibida, EnterMovesToTheNextControlAndInsertsNothing) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    ctlTextBox* fecha = caja(*e, "FECHA");
    fecha->Enfocar();
    QTest::keyClick(fecha->txt(), Qt::Key_Return);
    // The line break must not end up in the text.
    EXPECT_EQ(fecha->Text(), "");
    EXPECT_NE(cajaConFoco(*e), fecha);
}

// Activation after a message box must not take the focus from where the box put it.
TEST_F(EditorRecibida, ClosingAMessageBoxIsNoActivation) {
    auto e = abrir(true, false);
    escribir(*e, "FECHA", "15/04/2003", false);
    escribir(*e, "DED_BASE_IMP_NV", "10", false);  // a base without its quota: ERR 7
    // The focus starts on another box, so finding it on the base afterwards proves that the failed
    // save moved it there.
    caja(*e, "NOMBRE")->Enfocar();
    e->Cmd_Click(1);
    ASSERT_EQ(propiedadConFoco(*e), "DED_BASE_IMP_NV");
    // Stands for the activation the window receives when a message box closes. If it were handled
    // like a first activation, the focus could leave the box the user has to correct.
    QEvent activo(QEvent::WindowActivate);
    QApplication::sendEvent(e.get(), &activo);
    // Also runs any focus change the activation may have queued, which would otherwise be missed.
    QApplication::processEvents();
    EXPECT_EQ(propiedadConFoco(*e), "DED_BASE_IMP_NV");
}

TEST_F(EditorRecibida, ScreenTextsInBasque) {
    guardar({1, 1, 1});
    auto e = abrir(false, false, 1, "E");
    EXPECT_EQ(e->windowTitle().toStdString(), "Jasotako faktura berria");
    EXPECT_EQ(e->Cmd(0)->text().toStdString(), "Irten");
    // Each button's caption whole, "Gorde eta irten" the longest of a modification.
    for (int i = 0; i < 3; ++i) {
        const QPushButton* b = e->Cmd(i);
        // The caption's width plus 12 pixels must fit in the button.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 12, b->width()) << i;
    }
    // Widgets that are neither labels nor push buttons leave t empty and so pass the check.
    for (QWidget* w : e->findChildren<QWidget*>()) {
        std::string t;
        if (auto l = qobject_cast<QLabel*>(w)) t = l->text().toStdString();
        if (auto b = qobject_cast<QPushButton*>(w)) t = b->text().toStdString();
        // No design caption is left: every text is the window's language's.
        EXPECT_TRUE(t.empty() || (t.back() != '_' && t.back() != '#'))
            << w->objectName().toStdString() << " " << t;
    }
}

// A date is read day first: its month is the invoice's period.
TEST_F(EditorRecibida, DatesAreReadDayFirst) {
    auto e = abrir(true, false);
    // Read month first, this date would be 12 January and give period 1.
    escribir(*e, "FECHA", "01/12/2003", false);
    escribir(*e, "DED_BASE_IMP_4", "10", false);
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta("PERIODO = 12 AND FECHA = '2003-12-01'"), 1)
        << ::testing::PrintToString(cajas_->texts());
}

// ---- the keyboard, the observations by base, two-digit years, an invoice gone -----------

namespace {

// Both helpers send keys to whatever widget has the focus, so each piece of text depends on where
// the previous key left it, and the window must be active.
void teclear(const char* s) { QTest::keyClicks(QApplication::focusWidget(), s); }
void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

}  // namespace

TEST_F(EditorRecibida, AWholeInvoiceTypedWithoutPauseKeepsEveryKey) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    ASSERT_EQ(propiedadConFoco(*e), "FECHA");
    // The two-digit year is completed to 2003, as the stored date shows below.
    teclear("15/04/03");
    tecla(Qt::Key_Tab);
    teclear("87654321X");
    // Return must move on from the NIF box just as Tab does from the date.
    tecla(Qt::Key_Return);
    EXPECT_EQ(propiedadConFoco(*e), "NOMBRE");
    teclear("PROVEEDOR NUEVO");
    tecla(Qt::Key_Return);
    EXPECT_EQ(propiedadConFoco(*e), "DED_BASE_IMP_4");
    teclear("100");
    tecla(Qt::Key_Tab);
    teclear("200");
    // From DED_BASE_IMP_7 the fifth Tab must reach the first base of the non-deductible part.
    for (int i = 0; i < 5; ++i) tecla(Qt::Key_Tab);
    EXPECT_EQ(propiedadConFoco(*e), "NO_DED_BASE_IMP_4");
    teclear("50");
    tecla(Qt::Key_Tab);
    // A real click, unlike Cmd_Click, also takes the focus path of a user who presses the button.
    QTest::mouseClick(e->Cmd(1), Qt::LeftButton);
    ASSERT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(campo(1, "FECHA"), "15/04/2003");
    EXPECT_EQ(campo(1, "NOMBRE"), "PROVEEDOR NUEVO");
    EXPECT_EQ(campo(1, "DED_BASE_IMP_4"), "100");
    EXPECT_EQ(campo(1, "DED_BASE_IMP_7"), "200");
    EXPECT_EQ(campo(1, "NO_DED_BASE_IMP_4"), "50");
    EXPECT_EQ(campo(1, "NO_DED_CUOTA_4"), "2");
}

// The same typist as the window system delivers the keys: all queued before the first runs,
// through a supplier new to the NIF list.
TEST_F(EditorRecibida, AWholeInvoiceQueuedByTheWindowSystemKeepsEveryKey) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    ASSERT_EQ(propiedadConFoco(*e), "FECHA");
    // The keys are the same kind of entry as in the previous test, but no check can be made
    // between them: a handler that moves the focus late would send the following keys to the wrong
    // box, and only the final focus and the stored row show it.
    teclas_en_cola::teclear(
        *e, {"15/04/03", Qt::Key_Tab, "22222222J", Qt::Key_Return, "Proveedor uno", Qt::Key_Return,
             "100", Qt::Key_Tab, "200", Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab,
             Qt::Key_Tab, "50", Qt::Key_Tab});
    // Tab from the non-deductible base at 4 % goes to the surcharge base RE_05, not to the next
    // base.
    EXPECT_EQ(propiedadConFoco(*e), "NO_DED_BASE_RE_05");
    QTest::mouseClick(e->Cmd(1), Qt::LeftButton);
    ASSERT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(campo(1, "FECHA"), "15/04/2003");
    EXPECT_EQ(campo(1, "NIF"), "22222222J");
    EXPECT_EQ(campo(1, "NOMBRE"), "Proveedor uno");
    EXPECT_EQ(campo(1, "DED_BASE_IMP_4"), "100");
    EXPECT_EQ(campo(1, "DED_BASE_IMP_7"), "200");
    EXPECT_EQ(campo(1, "NO_DED_BASE_IMP_4"), "50");
    EXPECT_EQ(campo(1, "NO_DED_CUOTA_4"), "2");
}

// After a save with the observations tab open, the next invoice and the copy start on
// their amounts.
TEST_F(EditorRecibida, TheNextInvoiceStartsOnItsAmounts) {
    // Passes this class's abrir, so the shared check opens the received editor; the two names are
    // the 4 % deductible base and its observation.
    probarSiguienteEnImportes([&] { return abrir(true, false); }, "DED_BASE_IMP_4",
                              "DED_DESC_DET_4");
}

// Goes through four ways of reaching an invoice: the blank one after a save, the copy after a
// save, a modification and a copy from the book. The observations tab is not opened, so the locks
// must already be right without a visit to it.
TEST_F(EditorRecibida, ObservationsOfLinesWithoutABaseStayLockedOnEveryRoad) {
    enum Camino { Guardar, GuardarYCopia, Modificar, Copiar };
    struct Caso {
        const char* nombre;
        Camino camino;
        // Whether the invoice on screen at the end has a base at 4 %. It is false only for
        // "Guardar", which leaves a blank invoice; the other three show 100,00.
        bool conBase4;
    };
    const Caso casos[] = {{"Guardar", Guardar, false},
                          {"Guardar y Hacer Copia", GuardarYCopia, true},
                          {"modify", Modificar, true},
                          {"copy", Copiar, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escritura_->execute("DELETE FROM RECIBIDAS");
        guardar(Recibida{1, 1, 1});
        std::unique_ptr<F_RECIB_NUEVA> e;
        if (c.camino == Modificar || c.camino == Copiar) {
            // Copying sets alta and copia together; modifying sets neither.
            e = abrir(c.camino == Copiar, c.camino == Copiar, 1);
        } else {
            e = abrir(true, false);
            rellenar(*e);
            e->Cmd_Click(c.camino == Guardar ? 1 : 2);
            // The row stored at the start of the case plus the one just saved.
            ASSERT_EQ(cuenta(), 2) << ::testing::PrintToString(cajas_->texts());
        }
        // These lines have no base in any of the four cases; DED_DESC_DET_4, which may have one,
        // is checked apart.
        for (const char* obs : {"DED_DESC_DET_7", "DED_DESC_DET_16", "DED_DESC_DET_SIN_TIPO",
                                "DED_DESC_DET_NV", "NO_DED_DESC_DET_4", "NO_DED_DESC_DET_NV"})
            EXPECT_FALSE(caja(*e, obs)->Enabled()) << obs;
        EXPECT_EQ(caja(*e, "DED_DESC_DET_4")->Enabled(), c.conBase4);
    }
}

TEST_F(EditorRecibida, TwoDigitYearsReadAsMeant) {
    // Two digits take the century that suits them: 50 is 2050 and 51 is 1951. A year outside the
    // fiscal year is refused, whether typed whole (1904 in 2004) or completed (08 gives 2008 in
    // 2010).
    probarAniosDeDosCifras({{2004, "5/3/04", "05/03/2004"},
                            {2050, "1/12/50", "01/12/2050"},
                            {1951, "1/1/51", "01/01/1951"},
                            {2004, "5/3/1904", ""},
                            {2010, "5/3/08", ""}},
                           "DED_BASE_IMP_4",
                           [&] { return std::unique_ptr<EditorFactura>(abrir(true, false)); });
}

TEST_F(EditorRecibida, AnInvoiceThatCannotBeReadClosesTheEditorWithOneMessage) {
    guardar(Recibida{1, 1, 1});
    for (const char* idioma : {"C", "E"}) {
        for (bool copia : {false, true}) {
            SCOPED_TRACE(std::string(idioma) + (copia ? " copy" : " modify"));
            // Drops the message of the previous pass, since the comparison below wants exactly
            // one.
            cajas_->clear();
            // Code 9 is not stored. The editor must give up during opening, so its window is
            // already hidden when abrir returns.
            auto e = abrir(copia, copia, 9, idioma);
            EXPECT_EQ(cajas_->texts(),
                      std::vector<std::string>{strObtenerMensaje("ERR", 46, idioma)});
            EXPECT_FALSE(e->isVisible());
            EXPECT_FALSE(e->booAceptar);
            EXPECT_EQ(cuenta(), 1);
        }
    }
}

// Each value stands apart from the label beside it: no value's right edge reaches the next
// label's text.
TEST_F(EditorRecibida, ValuesStandApartFromTheLabelsBesideThem) {
    // Both languages are checked because the texts differ between them.
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto e = abrir(true, false, 0, idioma);
        for (int f = 0; f < 3; ++f) {
            QLabel* tipo = e->findChild<QLabel*>(QString("lblTipoRE_%1").arg(f));
            ASSERT_TRUE(tipo);
            // The text starts at the label's contents rectangle, which may lie inside its left
            // edge.
            const int texto = tipo->x() + tipo->contentsRect().x();
            for (QLabel* d : e->findChildren<QLabel*>(QRegularExpression("^lblDat_"))) {
                // Positions are relative to the parent, so only labels of the same parent and the
                // same row can be compared.
                if (d->parentWidget() != tipo->parentWidget() || d->y() != tipo->y()) continue;
                // Values that start at or beyond the label are not on its left, so they do not
                // matter here.
                if (d->x() >= tipo->x()) continue;
                // At least 8 pixels must remain: a value at x 100 and 60 wide ends at 160, so the
                // text may start at 168 or later.
                EXPECT_GE(texto - (d->x() + d->width()), 8) << d->objectName().toStdString();
            }
        }
    }
}
