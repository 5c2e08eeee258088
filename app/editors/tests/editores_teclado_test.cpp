// What the issued and received editors do alike at the keyboard and on screen: the whole
// entry order by Tab, the colours of the box that takes the focus at the observations tab,
// and the rate labels in Basque.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/tests/vuelta_tab.h"
#include "app/editors/F_RECIB_NUEVA.h"
#include "app/editors/tests/editor_fixture.h"

namespace {

void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

// A box's background and text colours as the user sees them while the window is active.
std::string colores(ctlTextBox* c) {
    const QPalette p = c->txt()->palette();
    return (p.color(QPalette::Active, QPalette::Base).name() + "/"
            + p.color(QPalette::Active, QPalette::Text).name())
        .toStdString();
}

}  // namespace

class EditoresTeclado : public EntornoEditor {
protected:
    // What differs between the two editors for these tests.
    struct Editor {
        const char* tipo;      // the record type, also the key of the invoice in Datos
        const char* cabecera;  // the book's row record type
        std::function<std::unique_ptr<EditorFactura>()> crear;
        const char* base4;  // a base of the first line, its observation, a base of another
        const char* obs4;   // line and that line's observation
        const char* base7;
        const char* obs7;
        // One round of Tab from the first box, as opened and on the observations tab with
        // bases at both lines: bound properties, the buttons by name.
        std::vector<std::string> importes, observaciones;
    };
    std::vector<Editor> editores() {
        return {
            {"EMITIDAS",
             "CABECERA_EMITIDAS",
             [] { return std::make_unique<F_EMI_NUEVA>(); },
             "BASE_IMP_4",
             "DESC_DET_4",
             "BASE_IMP_7",
             "DESC_DET_7",
             {"SERIE", "N_INICIO", "N_FIN", "FECHA", "NIF", "NOMBRE", "BASE_IMP_4", "BASE_RE_05",
              "BASE_IMP_7", "BASE_RE_1", "BASE_IMP_16", "BASE_RE_4", "BASE_IMP_SIN_TIPO",
              "BASE_RE_175", "Cmd_0", "Cmd_1", "Cmd_2"},
             {"DESC_DET_4", "DESC_DET_7", "Cmd_0", "Cmd_1", "Cmd_2", "SERIE", "N_INICIO", "N_FIN",
              "FECHA", "NIF", "NOMBRE"}},
            {"RECIBIDAS",
             "CABECERA_RECIBIDAS",
             [] { return std::make_unique<F_RECIB_NUEVA>(); },
             "DED_BASE_IMP_4",
             "DED_DESC_DET_4",
             "NO_DED_BASE_IMP_7",
             "NO_DED_DESC_DET_7",
             // The series and the first number come from the set-up: no stop there.
             {"FECHA",
              "NIF",
              "NOMBRE",
              "DED_BASE_IMP_4",
              "DED_BASE_IMP_7",
              "DED_BASE_IMP_16",
              "DED_BASE_IMP_SIN_TIPO",
              "DED_BASE_IMP_NV",
              "DED_CUOTA_NV",
              "NO_DED_BASE_IMP_4",
              "NO_DED_BASE_RE_05",
              "NO_DED_BASE_IMP_7",
              "NO_DED_BASE_RE_1",
              "NO_DED_BASE_IMP_16",
              "NO_DED_BASE_RE_4",
              "NO_DED_BASE_IMP_SIN_TIPO",
              "NO_DED_BASE_IMP_NV",
              "NO_DED_CUOTA_NV",
              "NO_DED_BASE_RE_NV",
              "NO_DED_CUOTA_RE_NV",
              "NO_DED_BASE_RE_175",
              "Cmd_0",
              "Cmd_1",
              "Cmd_2",
              "N_FIN"},
             {"DED_DESC_DET_4", "NO_DED_DESC_DET_7", "Cmd_0", "Cmd_1", "Cmd_2", "N_FIN", "FECHA",
              "NIF", "NOMBRE"}},
        };
    }
    std::unique_ptr<EditorFactura> abrirEditor(const Editor& ed, bool alta, int codigo = 0,
                                               const char* idioma = "C") {
        tipo_ = ed.tipo;
        auto e = ed.crear();
        e->Datos = datos_;
        if (codigo) {
            auto f = Collection::create();
            objGestorObjetos->booCrearObjeto(ed.cabecera, *f);
            objGestorObjetos->AsignarValor(ed.cabecera, "CODIGO", Variant(int32_t(codigo)), *f);
            e->colFacturaSeleccionada = f;
        }
        e->strIdioma = idioma;
        e->booALTA = alta;
        e->booMODIFICACION = !alta;
        e->show();
        QApplication::processEvents();
        QApplication::setActiveWindow(e.get());
        return e;
    }
    void pestana(EditorFactura& e, int i) {
        QTabBar* barra = e.findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    }
    // Where the focus is: the bound property of the box, else the control's name.
    std::string dondeFoco(EditorFactura& e) {
        std::string p = propiedadConFoco(e);
        if (!p.empty()) return p;
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "<nada>";
    }
};

// Tab goes round every editable control of the page shown and the window's own, in their
// order; the tab bar is never one of them: a key typed there would go nowhere.
TEST_F(EditoresTeclado, TabGoesRoundTheWholeEntryOrderAndNeverStopsOnATabBar) {
    for (const Editor& ed : editores()) {
        for (int pagina : {0, 1}) {
            SCOPED_TRACE(std::string(ed.tipo) + (pagina ? " observations" : " amounts"));
            auto e = abrirEditor(ed, true);
            if (pagina == 1) {
                escribir(*e, ed.base4, "10");
                escribir(*e, ed.base7, "20");
                pestana(*e, 1);
            }
            const std::vector<std::string>& orden = pagina ? ed.observaciones : ed.importes;
            comprobarVueltaConTab(
                orden, [&](QWidget*) { return dondeFoco(*e); },
                [&](QWidget*) { tecla(Qt::Key_Tab); });
        }
    }
}

// Modify an invoice, empty a base, Tab, click Observaciones: the box that takes the focus
// shows its text, blue under white, and only it; leaving and coming back again.
TEST_F(EditoresTeclado, TheBoxFocusedAtTheObservationsTabShowsItsText) {
    for (const Editor& ed : editores()) {
        SCOPED_TRACE(ed.tipo);
        escritura_->execute(std::string("DELETE FROM ") + ed.tipo);
        {
            auto nueva = abrirEditor(ed, true);
            escribir(*nueva, "FECHA", "15/04/2003");
            escribir(*nueva, ed.base4, "100");
            escribir(*nueva, ed.base7, "20");
            escribir(*nueva, ed.obs4, "obs cuatro", false);
            nueva->Cmd_Click(1);
            ASSERT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
            ASSERT_EQ(campo(1, ed.obs4), "obs cuatro");
        }
        auto e = abrirEditor(ed, false, 1);
        ctlTextBox* base7 = caja(*e, ed.base7);
        QTest::mouseClick(base7->txt(), Qt::LeftButton);
        ASSERT_EQ(cajaConFoco(*e), base7);
        QTest::keyClick(base7->txt(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(base7->txt(), Qt::Key_Backspace);
        tecla(Qt::Key_Tab);
        pestana(*e, 1);
        ctlTextBox* obs4 = caja(*e, ed.obs4);
        const std::string foco = "#0000ff/#ffffff", normal = "#ffffff/#000000";
        const auto soloEsta = [&](ctlTextBox* c) {
            for (ctlTextBox* otra : e->findChildren<ctlTextBox*>()) {
                if (otra != c && otra->Enabled()) {
                    EXPECT_EQ(colores(otra), normal) << otra->objectName().toStdString();
                }
            }
        };
        ASSERT_EQ(cajaConFoco(*e), obs4);
        EXPECT_EQ(obs4->Text(), "obs cuatro");
        EXPECT_EQ(colores(obs4), foco);
        soloEsta(obs4);
        EXPECT_FALSE(caja(*e, ed.obs7)->Enabled());
        // Away and back by the keyboard.
        tecla(Qt::Key_Tab);
        EXPECT_EQ(colores(obs4), normal);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(cajaConFoco(*e), obs4);
        EXPECT_EQ(colores(obs4), foco);
        soloEsta(obs4);
    }
}

// Every label of a rate puts the per cent sign first in Basque, on every tab, and after the
// number in Spanish.
TEST_F(EditoresTeclado, RateLabelsFollowTheLanguage) {
    const QRegularExpression tasa("^(%\\d+(,\\d+)?|\\d+(,\\d+)?%)$");
    struct Caso {
        const char* idioma;
        QRegularExpression forma;
    };
    const Caso casos[] = {{"E", QRegularExpression("^%\\d+(,\\d+)?$")},
                          {"C", QRegularExpression("^\\d+(,\\d+)?%$")}};
    for (const Editor& ed : editores()) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(ed.tipo) + " " + c.idioma);
            auto e = abrirEditor(ed, true, 0, c.idioma);
            int tasas = 0;
            for (QLabel* l : e->findChildren<QLabel*>()) {
                if (!tasa.match(l->text()).hasMatch()) continue;
                ++tasas;
                EXPECT_TRUE(c.forma.match(l->text()).hasMatch())
                    << l->objectName().toStdString() << " " << l->text().toStdString();
            }
            // The rate labels of the amounts and those of the observations.
            EXPECT_GE(tasas, 10);
        }
    }
}
