// The issued-invoice editor: numbering, modes, controls, editing, continuous entry, copies,
// read-only invoices, renumbering on a series change and the activation rules.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/traduccion_qt.h"
#include "app/editors/tests/editor_fixture.h"
#include "app/editors/tests/teclas_en_cola.h"

namespace {

const char* const kEditables[] = {
    "BASE_IMP_4", "BASE_IMP_7",  "BASE_IMP_16",      "BASE_IMP_SIN_TIPO",
    "BASE_RE_05", "BASE_RE_1",   "BASE_RE_4",        "BASE_RE_175",
    "FECHA",      "NIF",         "NOMBRE",           "DESC_DET_4",
    "DESC_DET_7", "DESC_DET_16", "DESC_DET_SIN_TIPO"};

long numero(const Variant& v) { return v.toLong(); }

}  // namespace

class EditorEmitida : public EntornoEditor {
protected:
    // A valid invoice on screen: date of the year and one base.
    void rellenar(F_EMI_NUEVA& e) {
        escribir(e, "FECHA", "15/04/2003", false);
        escribir(e, "BASE_IMP_4", "100,00", false);
    }
    // "100" typed in the first base, then Tab; `mientras` runs once while the box is being
    // left (pending events run then), to send the keys that arrive meanwhile.
    void salirConTeclas(F_EMI_NUEVA& e, const std::function<void()>& mientras) {
        QApplication::setActiveWindow(&e);
        caja(e, "BASE_IMP_4")->Enfocar();
        QTest::keyClicks(QApplication::focusWidget(), "100");
        bool enviadas = false;
        QObject::connect(caja(e, "BASE_IMP_4"), &ctlTextBox::Change, &e, [&] {
            if (enviadas) return;
            enviadas = true;
            mientras();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        ASSERT_TRUE(enviadas);
    }
};

TEST_F(EditorEmitida, PrimeraFacturaDeUnDeclaranteSinFacturas) {
    guardar({7, "X", 1, 1, "OTRO0000T"});  // another declarant's invoice only
    auto e = abrir(true, false);
    EXPECT_EQ(valor("SERIE").toString(), "2003");
    EXPECT_EQ(numero(valor("N_INICIO")), 1);
    EXPECT_EQ(numero(valor("N_FIN")), 1);
    EXPECT_EQ(numero(valor("CODIGO")), 8);
    EXPECT_EQ(valor("NIF_DEC").toString(), kNIFDeclarante);
    EXPECT_EQ(numero(valor("EJERCICIO")), 2003);
    EXPECT_TRUE(caja(*e, "N_INICIO")->Enabled());  // first of its series
    EXPECT_TRUE(caja(*e, "N_FIN")->Enabled());
    EXPECT_EQ(caja(*e, "SERIE")->Text(), "2003");
    EXPECT_EQ(propiedadConFoco(*e), "SERIE");
    EXPECT_EQ(e->Cmd(1)->text().toStdString(), strObtenerMensaje("PAN", 25, "C"));
    EXPECT_EQ(e->Cmd(2)->text().toStdString(), strObtenerMensaje("PAN", 21, "C"));
    EXPECT_EQ(e->windowTitle().toStdString(), "Nueva Factura Emitida");
    EXPECT_EQ(e->tabEmitida()->tabText(0).toStdString(), strObtenerMensaje("PAN", 1, "C"));
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

TEST_F(EditorEmitida, EmptyTableGivesCodeOne) {
    auto e = abrir(true, false);
    EXPECT_EQ(numero(valor("CODIGO")), 1);
}

TEST_F(EditorEmitida, NumberFollowsLastNumberOfSeriesDeclarantAndYear) {
    for (int i = 1; i <= 5; ++i) guardar({i, "A", i, i});
    guardar({6, "A", 6, 9});                // grouped 6..9
    guardar({7, "A", 1, 40, "OTRO0000T"});  // another declarant
    Factura otroAnio{8, "A", 1, 50};
    otroAnio.ejercicio = 2002;
    guardar(otroAnio);
    guardar({9, "A", 10, 10});
    escritura_->execute("DELETE FROM EMITIDAS WHERE CODIGO = 9");
    auto e = abrir(true, false);
    EXPECT_EQ(valor("SERIE").toString(), "A");  // the declarant's last created
    EXPECT_EQ(numero(valor("N_INICIO")), 10);
    EXPECT_EQ(numero(valor("CODIGO")), 9);
    EXPECT_FALSE(caja(*e, "N_INICIO")->Enabled());
    EXPECT_TRUE(caja(*e, "N_FIN")->Enabled());
}

TEST_F(EditorEmitida, DefaultSeriesIsLastCreatedNotLastDated) {
    Factura b{1, "B", 1, 1};
    b.fecha = "2003-12-31";
    guardar(b);
    Factura a{2, "A", 1, 1};
    a.fecha = "2003-01-02";
    guardar(a);
    auto e = abrir(true, false);
    EXPECT_EQ(valor("SERIE").toString(), "A");
    EXPECT_EQ(numero(valor("N_INICIO")), 2);
}

TEST_F(EditorEmitida, NewSeriesTypedDiscardsDataAndNumbersInNewSeries) {
    guardar({1, "A", 1, 5});
    auto e = abrir(true, false);
    rellenar(*e);
    escribir(*e, "NOMBRE", "ALGUIEN", false);
    escribir(*e, "SERIE", "B");
    EXPECT_EQ(valor("SERIE").toString(), "B");
    EXPECT_EQ(numero(valor("N_INICIO")), 1);
    EXPECT_EQ(valor("FECHA").toString(), "");
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "");
    EXPECT_EQ(caja(*e, "NOMBRE")->Text(), "");
    EXPECT_TRUE(caja(*e, "N_INICIO")->Enabled());
    EXPECT_EQ(propiedadConFoco(*e), "N_INICIO");
}

// Series compare as the database does: a change of case is the same series.
TEST_F(EditorEmitida, SeriesDifferingOnlyInCaseAreOneSeries) {
    guardar({1, "A", 1, 5});
    auto e = abrir(true, false);
    rellenar(*e);
    escribir(*e, "SERIE", "a");
    EXPECT_EQ(numero(valor("N_INICIO")), 6);
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "15-04-2003");
    EXPECT_EQ(numero(valor("CODIGO")), 2);
}

TEST_F(EditorEmitida, SeriesChangedThenTabClickRenumbers) {
    guardar({1, "A", 1, 5});
    guardar({2, "B", 1, 2});
    auto e = abrir(true, false);
    rellenar(*e);
    escribir(*e, "SERIE", "B", false);  // the series box is not left
    e->tabEmitida()->setCurrentIndex(1);
    EXPECT_EQ(valor("SERIE").toString(), "B");
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
    EXPECT_EQ(numero(valor("N_FIN")), 3);
    // Leaving the box later does not start over: the number already belongs to "B".
    e->txt_LostFocus(0);
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
}

TEST_F(EditorEmitida, SeriesChangedThenSaveRenumbersBeforeSaving) {
    guardar({1, "A", 1, 5});
    auto e = abrir(true, false);
    rellenar(*e);
    escribir(*e, "SERIE", "C", false);
    e->Cmd_Click(1);
    ASSERT_EQ(cuenta("SERIE = 'C'"), 1) << (cajas_->shown().empty() ? "" : cajas_->texts()[0]);
    EXPECT_EQ(cuenta("SERIE = 'C' AND N_INICIO = 1 AND N_FIN = 1"), 1);
    EXPECT_EQ(cuenta("SERIE = 'A'"), 1);
}

TEST_F(EditorEmitida, CopySeriesChangeKeepsDataAndRenumbers) {
    guardar({1, "A", 1, 5});
    guardar({2, "B", 1, 1});
    auto e = abrir(true, true, 1);
    EXPECT_EQ(numero(valor("N_INICIO")), 6);
    escribir(*e, "SERIE", "B");
    EXPECT_EQ(numero(valor("N_INICIO")), 2);
    EXPECT_EQ(numero(valor("CODIGO")), 3);
    EXPECT_EQ(caja(*e, "NOMBRE")->Text(), "CLIENTE");
    escribir(*e, "SERIE", "NUEVA");
    EXPECT_EQ(numero(valor("N_INICIO")), 1);
    EXPECT_FALSE(caja(*e, "N_INICIO")->Enabled());  // controls are not set again
    escribir(*e, "SERIE", "");
    EXPECT_EQ(valor("SERIE").toString(), "2003");
}

TEST_F(EditorEmitida, LeavingAChangedBaseRecalculatesAtOnce) {
    auto e = abrir(true, false);
    escribir(*e, "BASE_IMP_16", "100");
    EXPECT_EQ(e->lblDat(12)->text().toStdString(), "16,00");
    EXPECT_EQ(e->lblDat(25)->text().toStdString(), "116,00");
    EXPECT_FALSE(e->booDatosCambiados());
}

// Moving from box to box without typing copies nothing, recalculates nothing and draws no
// new number: the values put into Datos behind the screen's back stay, and so does the
// number, although another user has since saved it. A typed change elsewhere than the
// series keeps it too.
TEST_F(EditorEmitida, LeavingABoxWithoutTypingDoesNothing) {
    guardar({1, "A", 1, 1});
    auto e = abrir(true, false);
    escribir(*e, "BASE_IMP_16", "100");
    ASSERT_EQ(numero(valor("N_INICIO")), 2);
    guardar({2, "A", 2, 2});  // saved meanwhile by another instance of the program
    Collection& inst = *datos_->Item("EMITIDAS").toCollection();
    objGestorObjetos->AsignarValor("EMITIDAS", "BASE_IMP_16", Variant(*Currency::parse("50")),
                                   inst);
    objGestorObjetos->AsignarValor("EMITIDAS", "CUOTA_16", Variant(*Currency::parse("99")), inst);
    for (const char* p : {"SERIE", "BASE_IMP_16", "NOMBRE"})
        e->txt_LostFocus(int(controles::lngIndice(caja(*e, p))));
    EXPECT_EQ(valor("BASE_IMP_16").toCurrency(), *Currency::parse("50"));
    EXPECT_EQ(valor("CUOTA_16").toCurrency(), *Currency::parse("99"));
    EXPECT_EQ(e->lblDat(12)->text().toStdString(), "16,00");
    EXPECT_EQ(numero(valor("N_INICIO")), 2);
    EXPECT_EQ(numero(valor("CODIGO")), 2);
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];

    escribir(*e, "BASE_IMP_4", "10");
    EXPECT_EQ(valor("CUOTA_16").toCurrency(), *Currency::parse("16"));
    EXPECT_EQ(numero(valor("N_INICIO")), 2);
    EXPECT_EQ(numero(valor("CODIGO")), 2);
}

TEST_F(EditorEmitida, ChangeOfNIFBoxEmptiesName) {
    auto e = abrir(true, false);
    caja(*e, "NOMBRE")->Text("ALGUIEN");
    caja(*e, "NIF")->Text("1");
    EXPECT_EQ(caja(*e, "NOMBRE")->Text(), "");
    caja(*e, "NOMBRE")->Text("OTRO");
    EXPECT_EQ(caja(*e, "NIF")->Text(), "1");
}

TEST_F(EditorEmitida, ContinuousEntryPreparesNextInvoice) {
    guardar({1, "A", 1, 1});
    auto e = abrir(true, false);
    rellenar(*e);
    e->Cmd_Click(1);
    EXPECT_TRUE(e->booAceptar);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(cuenta("CODIGO = 2 AND SERIE = 'A' AND N_INICIO = 2 AND PERIODO = 4"), 1);
    EXPECT_EQ(campo(2, "CUOTA_4"), "4");
    EXPECT_EQ(numero(valor("CODIGO")), 3);
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "");
    EXPECT_EQ(propiedadConFoco(*e), "SERIE");
    rellenar(*e);
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta("SERIE = 'A'"), 3);
}

TEST_F(EditorEmitida, SaveAndCopyKeepsDataWithNextNumber) {
    guardar({1, "A", 1, 1});
    auto e = abrir(true, false);
    rellenar(*e);
    e->Cmd_Click(2);
    EXPECT_EQ(cuenta(), 2);
    EXPECT_TRUE(e->booALTA && e->booCOPIA && e->booAceptar);
    EXPECT_EQ(numero(valor("CODIGO")), 3);
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "15-04-2003");
    EXPECT_TRUE(caja(*e, "SERIE")->Enabled());
    EXPECT_FALSE(caja(*e, "N_INICIO")->Enabled());
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta(), 3);
}

TEST_F(EditorEmitida, ModificationKeepsCodeAndCloses) {
    guardar({3, "A", 4, 4});
    auto e = abrir(false, false, 3);
    EXPECT_EQ(numero(valor("CODIGO")), 3);
    EXPECT_FALSE(caja(*e, "SERIE")->Enabled());
    EXPECT_FALSE(caja(*e, "N_INICIO")->Enabled());
    EXPECT_FALSE(caja(*e, "N_FIN")->Enabled());
    EXPECT_TRUE(caja(*e, "FECHA")->Enabled());
    EXPECT_EQ(propiedadConFoco(*e), "FECHA");
    EXPECT_EQ(e->Cmd(1)->text().toStdString(), strObtenerMensaje("PAN", 26, "C"));
    escribir(*e, "BASE_IMP_4", "200");
    e->Cmd_Click(1);
    EXPECT_TRUE(e->booAceptar) << ::testing::PrintToString(cajas_->texts());
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(cuenta(), 1);
    EXPECT_EQ(campo(3, "BASE_IMP_4"), "200");
    EXPECT_EQ(campo(3, "CUOTA_4"), "8");
}

TEST_F(EditorEmitida, CopyIsNewInvoiceWithoutMarksOrReason) {
    Factura f{4, "A", 2, 2};
    f.marcaAnul = "X";
    f.marcaRect = "X";
    f.motivoAnul = "Duplicada";
    guardar(f);
    auto e = abrir(true, true, 4);
    EXPECT_EQ(numero(valor("CODIGO")), 5);
    EXPECT_EQ(numero(valor("N_INICIO")), 3);
    EXPECT_EQ(valor("MARCA_ANUL").toString(), "");
    EXPECT_EQ(valor("MARCA_RECT").toString(), "");
    EXPECT_EQ(valor("MOTIVO_ANUL").toString(), "");
    EXPECT_FALSE(e->booSoloLectura());
    EXPECT_TRUE(caja(*e, "FECHA")->Enabled());
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta("CODIGO = 5 AND MARCA_ANUL IS NULL AND MARCA_RECT IS NULL"
                     " AND MOTIVO_ANUL IS NULL"),
              1);
}

// An annulled invoice and a rectified one alike.
TEST_F(EditorEmitida, ReadOnlyInvoiceCannotBeChanged) {
    struct Caso {
        const char* nombre;
        const char* anul;
        const char* rect;
        const char* motivo;
    };
    const Caso casos[] = {{"annulled", "X", "", "Error"}, {"rectified", "", "X", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escritura_->execute("DELETE FROM EMITIDAS");
        Factura f{4, "A", 2, 2};
        f.marcaAnul = c.anul;
        f.marcaRect = c.rect;
        f.motivoAnul = c.motivo;
        guardar(f);
        auto e = abrir(false, false, 4);
        EXPECT_TRUE(e->booSoloLectura());
        for (const char* p : kEditables) EXPECT_FALSE(caja(*e, p)->Enabled()) << p;
        EXPECT_FALSE(e->cmdL()->isEnabled());
        EXPECT_TRUE(e->Cmd(1)->isHidden());
        EXPECT_EQ(e->Cmd(2)->text().toStdString(), "Hacer Copia");
        // Someone else changes the stored invoice meanwhile: the copy must not overwrite it.
        escritura_->execute("UPDATE EMITIDAS SET NOMBRE = 'CAMBIADO' WHERE CODIGO = 4");
        e->Cmd_Click(2);
        EXPECT_EQ(campo(4, "NOMBRE"), "CAMBIADO");
        EXPECT_EQ(campo(4, "MARCA_ANUL"), c.anul);
        EXPECT_EQ(campo(4, "MARCA_RECT"), c.rect);
        EXPECT_TRUE(e->booALTA && e->booCOPIA);
        EXPECT_FALSE(e->booSoloLectura());
        EXPECT_EQ(numero(valor("CODIGO")), 5);
        EXPECT_EQ(valor("MOTIVO_ANUL").toString(), "");
        EXPECT_EQ(valor("MARCA_RECT").toString(), "");
        EXPECT_TRUE(e->cmdL()->isEnabled());
        EXPECT_TRUE(caja(*e, "FECHA")->Enabled());
        EXPECT_FALSE(e->Cmd(1)->isHidden());
        e->Cmd_Click(1);
        EXPECT_EQ(cuenta(), 2);
        EXPECT_TRUE(e->booAceptar);
    }
}

TEST_F(EditorEmitida, BlankRectifiedMarkIsNotReadOnly) {
    Factura f{4, "A", 2, 2};
    f.marcaRect = "  ";
    guardar(f);
    auto e = abrir(false, false, 4);
    EXPECT_FALSE(e->booSoloLectura());
    EXPECT_TRUE(caja(*e, "NIF")->Enabled());
}

TEST_F(EditorEmitida, SaveRecomputesAmountsFromTheScreen) {
    auto e = abrir(true, false);
    escribir(*e, "FECHA", "15/04/2003", false);
    escribir(*e, "BASE_IMP_16", "50", false);  // the button is pressed without leaving
    e->Cmd_Click(1);
    EXPECT_EQ(campo(1, "CUOTA_16"), "8");
    EXPECT_EQ(campo(1, "TOTAL"), "58");
}

TEST_F(EditorEmitida, FailedNumberingQueryStopsTheSave) {
    escritura_->execute("ALTER TABLE EMITIDAS RENAME TO EMITIDAS_APARTE");
    auto e = abrir(true, false);
    escritura_->execute("ALTER TABLE EMITIDAS_APARTE RENAME TO EMITIDAS");
    EXPECT_EQ(numero(valor("CODIGO")), 0);
    rellenar(*e);
    cajas_->clear();
    e->Cmd_Click(1);
    EXPECT_EQ(cuenta(), 0);
    EXPECT_FALSE(e->booAceptar);
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->texts()[0], strObtenerMensaje("ERR", 30, "C"));
}

TEST_F(EditorEmitida, ObservationsTabClearsAndLocksLinesWithoutBase) {
    auto e = abrir(true, false);
    escribir(*e, "BASE_IMP_4", "10");
    escribir(*e, "DESC_DET_4", "con base", false);
    escribir(*e, "DESC_DET_7", "sin base", false);
    e->tabEmitida()->setCurrentIndex(1);
    EXPECT_EQ(caja(*e, "DESC_DET_7")->Text(), "");
    EXPECT_FALSE(caja(*e, "DESC_DET_7")->Enabled());
    EXPECT_EQ(caja(*e, "DESC_DET_4")->Text(), "con base");
    EXPECT_TRUE(caja(*e, "DESC_DET_4")->Enabled());
}

TEST_F(EditorEmitida, EnterMovesToNextControlAndInsertsNothing) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    ctlTextBox* serie = caja(*e, "SERIE");
    serie->Enfocar();
    std::string antes = serie->Text();
    QTest::keyClick(serie->txt(), Qt::Key_Return);
    EXPECT_EQ(serie->Text(), antes);
    EXPECT_NE(cajaConFoco(*e), serie);
}

TEST_F(EditorEmitida, LabelOfTaxSituationByLanguage) {
    auto e = abrir(true, false);
    EXPECT_FALSE(e->lblDat(2)->isHidden());
    EXPECT_TRUE(e->lblDat(3)->isHidden());
    auto b = std::make_unique<F_EMI_NUEVA>();
    b->Datos = datos_;
    b->strIdioma = "c";
    b->booALTA = true;
    b->show();
    EXPECT_TRUE(b->lblDat(2)->isHidden());
    EXPECT_FALSE(b->lblDat(3)->isHidden());
}

// The header's captions in either language end before the box to their right begins.
TEST_F(EditorEmitida, HeaderCaptionsStandApartFromTheirBoxes) {
    for (const char* idioma : {"c", "e"}) {
        SCOPED_TRACE(idioma);
        auto e = std::make_unique<F_EMI_NUEVA>();
        e->Datos = datos_;
        e->strIdioma = idioma;
        e->booALTA = true;
        e->show();
        QWidget* pnl = e->findChild<QWidget*>("PnlDireccion");
        ASSERT_TRUE(pnl);
        for (QLabel* l : pnl->findChildren<QLabel*>()) {
            const int fin =
                l->x() + l->contentsRect().x() + l->fontMetrics().horizontalAdvance(l->text());
            for (ctlTextBox* c : pnl->findChildren<ctlTextBox*>()) {
                if (c->y() != l->y() || c->x() <= l->x()) continue;
                EXPECT_GE(c->x() - fin, 4)
                    << l->text().toStdString() << " / " << c->objectName().toStdString();
            }
        }
    }
}

// Activation after a message box must not take the focus from where the box put it.
TEST_F(EditorEmitida, ClosingAMessageBoxIsNoActivation) {
    auto e = abrir(true, false);
    escribir(*e, "FECHA", "15/04/2002", false);
    escribir(*e, "BASE_IMP_4", "1", false);
    e->Cmd_Click(1);
    ASSERT_EQ(propiedadConFoco(*e), "FECHA");
    QEvent activo(QEvent::WindowActivate);
    QApplication::sendEvent(e.get(), &activo);
    QApplication::processEvents();
    EXPECT_EQ(propiedadConFoco(*e), "FECHA");
}

namespace {

// A box that, while shown, takes the focus away from the box being left (as a real one does).
class CajaQueQuitaElFoco : public ui::MessageBoxService {
public:
    explicit CajaQueQuitaElFoco(F_EMI_NUEVA& e, int indice) : e_(e), indice_(indice) {
        previo_ = ui::setMessageBoxService(this);
    }
    ~CajaQueQuitaElFoco() override { ui::setMessageBoxService(previo_); }
    ui::Answer show(const std::string& t, int style, const std::string&) override {
        textos.push_back(t);
        if (textos.size() < 3) e_.txt_LostFocus(indice_);
        return ui::defaultAnswer(style);
    }
    std::vector<std::string> textos;

private:
    F_EMI_NUEVA& e_;
    int indice_;
    ui::MessageBoxService* previo_;
};

}  // namespace

TEST_F(EditorEmitida, LostFocusIsNotReenteredWhileItShowsABox) {
    auto e = abrir(true, false);
    ctlTextBox* nif = caja(*e, "NIF");
    int indice = int(controles::lngIndice(nif));
    CajaQueQuitaElFoco cajas(*e, indice);
    nif->Text("12345678A");  // wrong check letter
    e->txt_LostFocus(indice);
    ASSERT_EQ(cajas.textos.size(), 1u);
    EXPECT_EQ(cajas.textos[0], strObtenerMensaje("ERR", 20, "C"));
    EXPECT_FALSE(e->booDatosCambiados());
}

namespace {

// What the known-NIF list showed when it came up, and the answer it was given: a row to
// accept, or -1 to cancel.
struct ListaVista {
    bool vista = false;
    std::string titulo;
    int filas = -1;
};

void responderLista(ListaVista& v, int fila) {
    QTimer::singleShot(0, [&v, fila] {
        auto dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->objectName() != "F_SELECCION_LISTA") return;
        v.vista = true;
        v.titulo = dlg->windowTitle().toStdString();
        auto tabla = dlg->findChild<QTableWidget*>("grdLista");
        v.filas = tabla ? tabla->rowCount() : -1;
        if (fila < 0 || !tabla) {
            dlg->reject();
            return;
        }
        tabla->selectRow(fila);
        dlg->accept();
    });
}

}  // namespace

TEST_F(EditorEmitida, KnownNIFListFillsTheCustomerOrChangesNothing) {
    escritura_->execute(
        "INSERT INTO LISTA_NIF (NIF, NOMBRE_CAS, NOMBRE_EUS) "
        "VALUES ('B12345678', 'CONOCIDO', 'EZAGUNA')");
    auto e = abrir(true, false);
    e->txt_LostFocus(0);
    ASSERT_FALSE(e->booDatosCambiados());

    ListaVista cancelada;
    responderLista(cancelada, -1);
    e->cmdL_Click();
    EXPECT_TRUE(cancelada.vista);
    EXPECT_EQ(cancelada.titulo, strObtenerMensaje("PAN", 27, "C"));
    EXPECT_EQ(cancelada.filas, 1);
    EXPECT_FALSE(e->booDatosCambiados());
    EXPECT_EQ(caja(*e, "NIF")->Text(), "");
    EXPECT_EQ(caja(*e, "NOMBRE")->Text(), "");

    ListaVista elegida;
    responderLista(elegida, 0);
    e->cmdL_Click();
    EXPECT_TRUE(elegida.vista);
    EXPECT_EQ(caja(*e, "NIF")->Text(), "B12345678");
    EXPECT_EQ(caja(*e, "NOMBRE")->Text(), "CONOCIDO");
    EXPECT_TRUE(e->booDatosCambiados());
    EXPECT_EQ(propiedadConFoco(*e), "NIF");
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

TEST_F(EditorEmitida, ScreenAndMessagesInBothLanguages) {
    for (long n : {2L, 3L, 4L, 5L, 6L, 15L, 16L, 21L, 30L}) {
        std::string cas = strObtenerMensaje("ERR", n, "C"), eus = strObtenerMensaje("ERR", n, "E");
        EXPECT_FALSE(cas.empty()) << n;
        EXPECT_FALSE(eus.empty()) << n;
        EXPECT_NE(cas, eus) << n;
    }
    for (long n : {21L, 22L, 25L, 26L}) {
        EXPECT_FALSE(strObtenerMensaje("PAN", n, "C").empty()) << n;
        EXPECT_NE(strObtenerMensaje("PAN", n, "C"), strObtenerMensaje("PAN", n, "E")) << n;
    }
    EXPECT_NE(strObtenerMensaje("ERR", 6, "C").find('-'), std::string::npos);
    EXPECT_NE(strObtenerMensaje("ERR", 6, "E").find('-'), std::string::npos);
    auto e = std::make_unique<F_EMI_NUEVA>();
    e->Datos = datos_;
    e->strIdioma = "E";
    e->booALTA = true;
    e->show();
    EXPECT_EQ(e->windowTitle().toStdString(), "Igorritako faktura berria");
    EXPECT_EQ(e->Cmd(0)->text().toStdString(), "Irten");
    EXPECT_EQ(e->Cmd(1)->text().toStdString(), strObtenerMensaje("PAN", 25, "E"));
}

// Focusing a box lets pending events run while an invoice is being put on screen: a click or
// a key arriving then must not act on boxes that do not show the invoice yet.
TEST_F(EditorEmitida, NothingActsOnTheWindowBeforeItsInvoiceIsOnScreen) {
    guardar({1, "A", 1, 1});
    auto e = std::make_unique<F_EMI_NUEVA>();
    e->Datos = datos_;
    e->colFacturaSeleccionada = fila(1);
    e->booMODIFICACION = true;
    bool llegaron = false, preparando = false, cargado = true;
    QTimer::singleShot(0, [&] {
        llegaron = true;
        preparando = e->booPreparando();
        cargado = e->booCargado();
        e->Cmd(1)->click();  // "Guardar_"
        if (QWidget* f = QApplication::focusWidget()) QTest::keyClicks(f, "9");
        e->txt_LostFocus(int(controles::lngIndice(caja(*e, "FECHA"))));
    });
    e->show();
    QApplication::processEvents();
    ASSERT_TRUE(llegaron);
    EXPECT_TRUE(preparando);
    EXPECT_FALSE(cargado);
    EXPECT_TRUE(e->booCargado());
    EXPECT_FALSE(e->booPreparando());
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];  // no save was tried
    EXPECT_FALSE(e->booAceptar);
    EXPECT_EQ(caja(*e, "FECHA")->Text(), "15-03-2003");
    EXPECT_EQ(caja(*e, "BASE_IMP_4")->Text(), "100,00");
    EXPECT_TRUE(e->isVisible());
}

// ---- the keyboard, the observations by base, two-digit years, an invoice gone -----------

namespace {

// Keys as a fast typist sends them: each to the box that holds the focus when it arrives,
// with no pause between them.
void teclear(const char* s) { QTest::keyClicks(QApplication::focusWidget(), s); }
void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

// Keys typed slowly: each one, and whatever it starts, has run before the next arrives.
void pausado(std::initializer_list<teclas_en_cola::Tecleo> p_Teclas) {
    auto esperar = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    for (const teclas_en_cola::Tecleo& t : p_Teclas) {
        if (t.texto.empty()) {
            tecla(t.tecla);
            esperar();
        }
        for (char c : t.texto) {
            QTest::keyClick(QApplication::focusWidget(), c);
            esperar();
        }
    }
}

}  // namespace

TEST_F(EditorEmitida, AWholeInvoiceTypedWithoutPauseKeepsEveryKey) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    ASSERT_EQ(propiedadConFoco(*e), "SERIE");
    tecla(Qt::Key_Tab);  // the series as proposed
    tecla(Qt::Key_Tab);  // the first number as proposed
    tecla(Qt::Key_Tab);
    EXPECT_EQ(propiedadConFoco(*e), "FECHA");
    teclear("15/04/03");
    tecla(Qt::Key_Tab);
    teclear("87654321X");
    tecla(Qt::Key_Tab);  // past the "..." button
    EXPECT_EQ(propiedadConFoco(*e), "NOMBRE");
    teclear("CLIENTE NUEVO");
    tecla(Qt::Key_Return);  // Enter as Tab: on to the first base, never the tab bar
    EXPECT_EQ(propiedadConFoco(*e), "BASE_IMP_4");
    teclear("100");
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    teclear("200");
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    teclear("300");
    tecla(Qt::Key_Tab);
    QTest::mouseClick(e->Cmd(1), Qt::LeftButton);
    ASSERT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(campo(1, "FECHA"), "15/04/2003");
    EXPECT_EQ(campo(1, "NIF"), "87654321X");
    EXPECT_EQ(campo(1, "NOMBRE"), "CLIENTE NUEVO");
    EXPECT_EQ(campo(1, "BASE_IMP_4"), "100");
    EXPECT_EQ(campo(1, "BASE_IMP_7"), "200");
    EXPECT_EQ(campo(1, "BASE_IMP_16"), "300");
    EXPECT_EQ(campo(1, "TOTAL"), "666");
}

// The same typist as the window system delivers the keys: all queued before the first runs.
// Leaving a new series prepares a new invoice and lets pending events run; the keys queued
// behind the Tab still reach the boxes they were typed for, in their order.
TEST_F(EditorEmitida, AWholeInvoiceQueuedByTheWindowSystemKeepsEveryKey) {
    using teclas_en_cola::teclear;
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    ASSERT_EQ(propiedadConFoco(*e), "SERIE");
    teclear(*e, {"A", Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, "15/01/03", Qt::Key_Tab, "11111111H",
                 Qt::Key_Tab, "Cliente uno", Qt::Key_Return, "100", Qt::Key_Tab, Qt::Key_Tab,
                 "200", Qt::Key_Return, Qt::Key_Return, "300", Qt::Key_Tab});
    EXPECT_EQ(propiedadConFoco(*e), "BASE_RE_4");
    QTest::mouseClick(e->Cmd(1), Qt::LeftButton);
    ASSERT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(campo(1, "SERIE"), "A");
    EXPECT_EQ(campo(1, "N_INICIO"), "1");
    EXPECT_EQ(campo(1, "N_FIN"), "1");
    EXPECT_EQ(campo(1, "FECHA"), "15/01/2003");
    EXPECT_EQ(campo(1, "NIF"), "11111111H");
    EXPECT_EQ(campo(1, "NOMBRE"), "Cliente uno");
    EXPECT_EQ(campo(1, "BASE_IMP_4"), "100");
    EXPECT_EQ(campo(1, "BASE_IMP_7"), "200");
    EXPECT_EQ(campo(1, "BASE_IMP_16"), "300");
    EXPECT_EQ(campo(1, "TOTAL"), "666");
}

TEST_F(EditorEmitida, ATabOpensOnItsFirstBox) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    escribir(*e, "BASE_IMP_7", "10");
    caja(*e, "NIF")->Enfocar();
    QTabBar* barra = e->tabEmitida()->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    EXPECT_EQ(propiedadConFoco(*e), "DESC_DET_7");  // the first line with a base
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
    EXPECT_EQ(propiedadConFoco(*e), "BASE_IMP_4");
}

// A key the window receives while it is still working on the box just left (pending events
// run meanwhile) reaches the box that has the focus next, and counts as typed there.
TEST_F(EditorEmitida, AKeyArrivingWhileABoxIsLeftReachesTheNextBox) {
    auto e = abrir(true, false);
    salirConTeclas(*e, [] { QTest::keyClick(QApplication::focusWidget(), '7'); });
    EXPECT_EQ(propiedadConFoco(*e), "BASE_RE_05");
    EXPECT_EQ(caja(*e, "BASE_RE_05")->Text(), "7");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(valor("BASE_RE_05").toCurrency(), *Currency::parse("7"));
    EXPECT_EQ(caja(*e, "BASE_IMP_4")->Text(), "100,00");
}

// Keys typed while held ones still wait to be handed on queue behind them: a key held while
// a box is left, and a second one the window system delivers before the hand-on runs.
TEST_F(EditorEmitida, AKeyTypedWhileHeldKeysWaitComesAfterThem) {
    auto e = abrir(true, false);
    salirConTeclas(*e, [&] {
        QTest::keyClick(QApplication::focusWidget(), '7');
        teclas_en_cola::encolar(e->windowHandle(), '8', Qt::NoModifier, "8");
    });
    EXPECT_EQ(propiedadConFoco(*e), "BASE_RE_05");
    EXPECT_EQ(caja(*e, "BASE_RE_05")->Text(), "78");
}

// A series with no invoice yet: its leave puts a new invoice on screen and hands the focus
// to the first number, which the user types over the proposed 1 whatever the pace.
TEST_F(EditorEmitida, ANewSeriesFirstNumberIsSavedAsTyped) {
    struct Caso {
        const char* numero;
        bool enCola;  // queued by the window system, or each key after the last has run
    };
    const Caso casos[] = {{"7", false}, {"100000", false}, {"7", true}, {"100000", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + (c.enCola ? ", queued" : ", slowly"));
        escritura_->execute("DELETE FROM EMITIDAS");
        guardar({1, "A", 4, 4});
        auto e = abrir(true, false);
        QApplication::setActiveWindow(e.get());
        ASSERT_EQ(propiedadConFoco(*e), "SERIE");
        ASSERT_FALSE(caja(*e, "N_INICIO")->Enabled());
        const std::initializer_list<teclas_en_cola::Tecleo> teclas = {
            "D", Qt::Key_Tab, c.numero, Qt::Key_Tab, c.numero, Qt::Key_Tab};
        if (c.enCola)
            teclas_en_cola::teclear(*e, teclas);
        else
            pausado(teclas);
        EXPECT_EQ(propiedadConFoco(*e), "FECHA");
        EXPECT_EQ(caja(*e, "N_INICIO")->Text(), c.numero);
        escribir(*e, "FECHA", "15/04/2003", false);
        escribir(*e, "BASE_IMP_4", "100,00", false);
        e->Cmd_Click(1);
        EXPECT_EQ(cuenta(), 2) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(campo(2, "SERIE"), "D");
        EXPECT_EQ(campo(2, "N_INICIO"), c.numero);
        EXPECT_EQ(campo(2, "N_FIN"), c.numero);
    }
}

// A NIF refused as its box is left gets the focus back from inside the leave: the one typed
// next replaces it.
TEST_F(EditorEmitida, ARefusedNIFIsTypedOver) {
    auto e = abrir(true, false);
    QApplication::setActiveWindow(e.get());
    caja(*e, "NIF")->Enfocar();
    teclear("1234");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("ERR", 20, "C")});
    ASSERT_EQ(propiedadConFoco(*e), "NIF");
    teclear("87654321X");
    EXPECT_EQ(caja(*e, "NIF")->Text(), "87654321X");
}

// After a save with the observations tab open, the next invoice and the copy start on
// their amounts.
TEST_F(EditorEmitida, TheNextInvoiceStartsOnItsAmounts) {
    probarSiguienteEnImportes([&] { return abrir(true, false); }, "BASE_IMP_4", "DESC_DET_4");
}

// Whichever way the observation boxes are enabled, only lines with a base take one.
TEST_F(EditorEmitida, ObservationsOfLinesWithoutABaseStayLockedOnEveryRoad) {
    enum Camino { Guardar, GuardarYCopia, Modificar, Copiar };
    struct Caso {
        const char* nombre;
        Camino camino;
        bool conBase4;  // the invoice shown afterwards has a 4 % base
    };
    const Caso casos[] = {{"Guardar", Guardar, false},
                          {"Guardar y Hacer Copia", GuardarYCopia, true},
                          {"modify", Modificar, true},
                          {"copy", Copiar, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escritura_->execute("DELETE FROM EMITIDAS");
        guardar({1, "A", 1, 1});
        std::unique_ptr<F_EMI_NUEVA> e;
        if (c.camino == Modificar || c.camino == Copiar) {
            e = abrir(c.camino == Copiar, c.camino == Copiar, 1);
        } else {
            e = abrir(true, false);
            rellenar(*e);
            e->Cmd_Click(c.camino == Guardar ? 1 : 2);
            ASSERT_EQ(cuenta(), 2);
        }
        for (const char* obs : {"DESC_DET_7", "DESC_DET_16", "DESC_DET_SIN_TIPO"})
            EXPECT_FALSE(caja(*e, obs)->Enabled()) << obs;
        EXPECT_EQ(caja(*e, "DESC_DET_4")->Enabled(), c.conBase4);
        EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
    }
}

// A two-digit year reads 00-50 as 2000-2050 and 51-99 as 1951-1999 wherever it is typed.
TEST_F(EditorEmitida, TwoDigitYearsReadAsMeant) {
    probarAniosDeDosCifras({{2004, "5/3/04", "05/03/2004"},
                            {2003, "15/4/03", "15/04/2003"},
                            {2050, "1/12/50", "01/12/2050"},
                            {1999, "31/12/99", "31/12/1999"},
                            {2004, "5/3/1904", ""},
                            {1951, "1/1/51", "01/01/1951"},
                            {2010, "5/3/08", ""}},
                           "BASE_IMP_4",
                           [&] { return std::unique_ptr<EditorFactura>(abrir(true, false)); });
}

// The invoice asked for is gone (deleted by another copy of the program after the book was
// read): one message in the user's language, the window closes, nothing is saved.
TEST_F(EditorEmitida, AnInvoiceThatCannotBeReadClosesTheEditorWithOneMessage) {
    guardar({1, "A", 1, 1});
    for (const char* idioma : {"C", "E"}) {
        for (bool copia : {false, true}) {
            SCOPED_TRACE(std::string(idioma) + (copia ? " copy" : " modify"));
            cajas_->clear();
            auto e = std::make_unique<F_EMI_NUEVA>();
            e->Datos = datos_;
            e->colFacturaSeleccionada = fila(9);
            e->strIdioma = idioma;
            e->booALTA = copia;
            e->booMODIFICACION = !copia;
            e->booCOPIA = copia;
            e->show();
            QApplication::processEvents();
            EXPECT_EQ(cajas_->texts(),
                      std::vector<std::string>{strObtenerMensaje("ERR", 46, idioma)});
            EXPECT_FALSE(e->isVisible());
            EXPECT_FALSE(e->booAceptar);
            EXPECT_EQ(cuenta(), 1);
        }
    }
    EXPECT_NE(strObtenerMensaje("ERR", 46, "C"), strObtenerMensaje("ERR", 46, "E"));
}

// The text boxes' context menu in the window's language: Qt's own Spanish translation, the
// catalogue's texts for Basque.
TEST_F(EditorEmitida, TheTextBoxMenuIsInTheUsersLanguage) {
    struct Caso {
        const char* idioma;
        std::vector<std::string> entradas;
    };
    const Caso casos[] = {
        {"C", {"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar", "Seleccionar todo"}},
        {"E", {"Desegin", "Berregin", "Ebaki", "Kopiatu", "Itsatsi", "Ezabatu", "Hautatu dena"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        instalarTraduccionQt(c.idioma);
        QLineEdit caja;
        std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
        std::vector<std::string> vistas;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            QString t = a->text().section('\t', 0, 0).remove('&');
            vistas.push_back(t.toStdString());
        }
        vistas.resize(std::min(vistas.size(), c.entradas.size()));
        EXPECT_EQ(vistas, c.entradas);
    }
    quitarTraduccionQt();
}
