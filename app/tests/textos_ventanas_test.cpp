// Every window of the program in Spanish and Basque: each label, button, group title, check
// box and grid heading is at least as wide as its text, and no caption keeps runs of blanks.
// The widths are measured here from the font, independently of the code that fits them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/calc/F_RESUMEN.h"
#include "app/calc/F_SERIES.h"
#include "app/core/F_AVANCE.h"
#include "app/core/F_SEL_FAC.h"
#include "app/core/VELNO_MAIN.h"
#include "app/editors/tests/editor_fixture.h"
#include "app/listings/F_SEL_PERIODO.h"
#include "app/listings/ImprimirDetalles.h"
#include "components/clsGestorGrid.h"
#include "components/gestor_pantallas.h"
#include "platform/printer.h"
#include "platform/qt/window_font.h"

namespace {

// What the control needs to show its caption whole, in pixels; 0 when it shows none.
int needed(const QWidget& w, QString& text) {
    // The widget's own font metrics are used, so a control whose font differs from the
    // application's is measured with the one it draws in.
    const QFontMetrics fm = w.fontMetrics();
    const QStyle* st = w.style();
    if (auto l = qobject_cast<const QLabel*>(&w)) {
        // The text is handed back even when the result is 0, so a wrapped label escapes the width
        // check in cut() but is still searched for runs of blanks.
        text = l->text();
        if (l->wordWrap() || text.isEmpty()) return 0;
        // The margin lies on both sides of the text: 50 px of text with a margin of 2 needs 54.
        return fm.horizontalAdvance(text) + 2 * l->margin();
    }
    if (auto g = qobject_cast<const QGroupBox*>(&w)) {
        text = g->title();
        return text.isEmpty() ? 0 : fm.horizontalAdvance(text) + 8;
    }
    if (auto c = qobject_cast<const QCheckBox*>(&w)) {
        text = c->text();
        // The caption shares the width with the square and the gap after it, and both sizes come
        // from the current style rather than from constants.
        return fm.horizontalAdvance(text) + st->pixelMetric(QStyle::PM_IndicatorWidth)
               + st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    }
    if (auto r = qobject_cast<const QRadioButton*>(&w)) {
        text = r->text();
        return fm.horizontalAdvance(text) + st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
               + st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    }
    if (auto b = qobject_cast<const QPushButton*>(&w)) {
        text = b->text();
        if (text.isEmpty()) return 0;
        // 4 px are allowed around the text, plus the icon's width if there is one: 40 px of text
        // beside a 16 px icon needs 60.
        return fm.horizontalAdvance(text) + 4 + (b->icon().isNull() ? 0 : b->iconSize().width());
    }
    // Other kinds of widget leave the text empty and need nothing, so cut() finds no width or
    // blanks fault in them.
    return 0;
}

// Every caption of the window (shown controls only) that is narrower than its text, as
// "name: text" lines; empty when all are whole.
std::vector<std::string> cut(QWidget& window) {
    std::vector<std::string> faults;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, which leaves out
        // controls hidden on purpose. Names starting with "qt_" belong to Qt's own internal
        // children.
        if (!w->isVisibleTo(&window) || w->objectName().startsWith("qt_")) continue;
        QString text;
        const int need = needed(*w, text);
        const std::string what =
            w->objectName().toStdString() + ": \"" + text.toStdString() + "\"";
        if (text.contains("  ")) faults.push_back(what + " keeps runs of blanks");
        if (need > w->width())
            faults.push_back(what + " needs " + std::to_string(need) + " px, has "
                             + std::to_string(w->width()));
        // Nor cut by its own container.
        QWidget* p = w->parentWidget();
        // geometry() is in the parent's coordinates, so its right edge compares directly with the
        // parent's width. Only the immediate parent is looked at, and controls placed straight on
        // the window are left out.
        if (need > 0 && p && p != &window && w->geometry().right() > p->width())
            faults.push_back(what + " passes the right edge of " + p->objectName().toStdString());
    }
    // Headings and cells are painted by the view and are not child widgets, so the loop above
    // cannot see them and they are measured from the model.
    for (QTableView* t : window.findChildren<QTableView*>()) {
        if (!t->isVisibleTo(&window) || !t->model()) continue;
        const QHeaderView* h = t->horizontalHeader();
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            if (t->isColumnHidden(c)) continue;
            const QString head = t->model()->headerData(c, Qt::Horizontal).toString();
            // A heading of 52 px needs 60: a section of 60 passes and one of 59 is reported.
            const int need = h->fontMetrics().horizontalAdvance(head) + 8;
            if (need > h->sectionSize(c))
                faults.push_back("heading \"" + head.toStdString() + "\" needs "
                                 + std::to_string(need) + " px, has "
                                 + std::to_string(h->sectionSize(c)));
            for (int r = 0; r < t->model()->rowCount(); ++r) {
                const QString cell = t->model()->index(r, c).data().toString();
                if (t->fontMetrics().horizontalAdvance(cell) + 4 > t->columnWidth(c))
                    faults.push_back("cell \"" + cell.toStdString() + "\" of column \""
                                     + head.toStdString() + "\" is cut");
            }
        }
    }
    return faults;
}

// Adds the language code as a parameter to the editors' fixture; every TEST_P below runs once for
// each code listed at the end.
class TextosVentanas : public EntornoEditor, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // gtest calls only the most derived SetUp, so without this line the base fixture's
        // preparation would be skipped.
        EntornoEditor::SetUp();
        // The tests rely on this record: IssuedBook needs at least one row, and
        // IssuedEditorInEveryMode fetches it by code 1.
        guardar(
            {.codigo = 1, .serie = "A", .inicio = 123456, .fin = 123456, .fecha = "2003-03-15"});
        auto& sel = *datos_->Item("SELECCION_FACTURAS").toCollection();
        // Periods 1 to 12 and series A to Z take in the record saved above, which is of March and
        // series A.
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_DESDE", Variant(int32_t(1)),
                                       sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_HASTA", Variant(int32_t(12)),
                                       sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_DESDE", Variant("A"), sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_HASTA", Variant("Z"), sel);
    }
    // Returned as std::string so that a comparison such as idioma() == "E" looks at the characters
    // and not at pointers.
    std::string idioma() const { return GetParam(); }
};

TEST_P(TextosVentanas, TheProgramsWindowFontIsTheSmallSans) {
    EXPECT_EQ(QApplication::font().family(), ui::windowFont().family());
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

TEST_P(TextosVentanas, SelectionWindow) {
    F_SEL_FAC w;
    w.strNifDeclarante(kNIFDeclarante);
    w.strIdioma(idioma());
    w.show();
    // Lets pending events, such as layout and resizing, be handled before any width is read.
    QApplication::processEvents();
    // Comparing with an empty list instead of testing empty() makes a failure print every fault
    // found.
    EXPECT_EQ(cut(w), std::vector<std::string>{}) << idioma();
}

TEST_P(TextosVentanas, IssuedBook) {
    F_PR_FAC_EMI w;
    w.Datos = datos_;
    w.strIdioma = idioma();
    w.lngEjercicio = 2003;
    w.lngPeriodoInicio = 1;
    w.lngPeriodoFin = 12;
    w.show();
    QApplication::processEvents();
    // With no rows the cell loop in cut() would check nothing and the test would pass without
    // measuring any invoice.
    ASSERT_GE(w.objGestorGrid->lngNumFilas(), 1);
    EXPECT_EQ(cut(w), std::vector<std::string>{}) << idioma();
}

TEST_P(TextosVentanas, IssuedEditorInEveryMode) {
    struct Modo {
        bool alta, copia;
        int codigo;
    };
    // In order: a new invoice with none selected, a change to invoice 1, and a copy of it. A copy
    // also counts as "alta", so booMODIFICACION is false for it.
    for (const Modo& m : {Modo{true, false, 0}, Modo{false, false, 1}, Modo{true, true, 1}}) {
        F_EMI_NUEVA e;
        e.Datos = datos_;
        if (m.codigo) e.colFacturaSeleccionada = fila(m.codigo);
        e.strIdioma = idioma();
        e.booALTA = m.alta;
        e.booMODIFICACION = !m.alta;
        e.booCOPIA = m.copia;
        e.show();
        QApplication::processEvents();
        EXPECT_EQ(cut(e), std::vector<std::string>{})
            << idioma() << " alta " << m.alta << " copia " << m.copia;
    }
}

TEST_P(TextosVentanas, PeriodDialogForEveryListingType) {
    for (const char* tipo : {"MENSUAL", "TRIMESTRAL", "ANUAL"}) {
        F_SEL_PERIODO d;
        d.Datos = datos_;
        d.strIdioma = idioma();
        d.strTipoListado = tipo;
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(cut(d), std::vector<std::string>{}) << idioma() << " " << tipo;
    }
}

TEST_P(TextosVentanas, TotalsAndSeriesOfEveryBook) {
    const char* libros[] = {"EMITIDAS", "RECIBIDAS", "RECTIFICADAS"};
    // Drops boxes recorded earlier, so the check at the end concerns only these windows.
    cajas_->clear();
    for (int16_t tipo = 1; tipo <= 3; ++tipo) {
        F_RESUMEN totales;
        totales.Datos = datos_;
        totales.strIdioma = idioma();
        totales.intTipoFacturaResumen = tipo;
        totales.show();
        QApplication::processEvents();
        EXPECT_EQ(cut(totales), std::vector<std::string>{}) << idioma() << " " << tipo;

        F_SERIES series;
        series.Datos = datos_;
        series.strIdioma = idioma();
        // The totals window takes the book as a number from 1 and this one by name, so tipo 2 goes
        // with libros[1], "RECIBIDAS".
        series.intTipoFacturas = libros[tipo - 1];
        series.show();
        QApplication::processEvents();
        EXPECT_EQ(cut(series), std::vector<std::string>{}) << idioma() << " " << libros[tipo - 1];
    }
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
}

TEST_P(TextosVentanas, ProgressWindow) {
    F_AVANCE w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(cut(w), std::vector<std::string>{}) << idioma();
}

TEST_P(TextosVentanas, WhereTheListingWentIsTitledWithTheBooksCaption) {
    prn::RecordingPrinter impresora;
    cajas_->clear();
    EXPECT_TRUE(booImprimirDetalleEmitidas(datos_, idioma()));
    const PantallaPtr libro = objGestorPantallas->Pantalla("F_PR_FAC_EMI");
    // "E" is the code for Basque and "C" the one for Spanish.
    const std::string caption = idioma() == "E" ? libro->strTituloEus : libro->strTituloCas;
    // An empty caption would match an untitled box and prove nothing.
    ASSERT_FALSE(caption.empty());
    // Stops the test here unless there is exactly one box, since the next lines index the first.
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->shown()[0].title, caption);
    EXPECT_NE(cajas_->shown()[0].text.find("recording"), std::string::npos);
}

TEST_P(TextosVentanas, DialogsHaveAFixedBorderAndNoWindowButtons) {
    F_PR_FAC_EMI libro;
    libro.Datos = datos_;
    libro.strIdioma = idioma();
    libro.lngEjercicio = 2003;
    libro.lngPeriodoInicio = 1;
    libro.lngPeriodoFin = 12;
    F_EMI_NUEVA editor;
    editor.Datos = datos_;
    editor.strIdioma = idioma();
    editor.booALTA = true;
    F_AVANCE avance;
    // The casts give the braced list a single element type; three different pointer types would
    // not compile.
    for (QWidget* w : {static_cast<QWidget*>(&libro), static_cast<QWidget*>(&editor),
                       static_cast<QWidget*>(&avance)}) {
        w->show();
        QApplication::processEvents();
        const Qt::WindowFlags f = w->windowFlags();
        const std::string n = w->objectName().toStdString();
        // With this hint Qt drops its default title bar set, so only the hints given explicitly
        // count.
        EXPECT_TRUE(f & Qt::CustomizeWindowHint) << n;
        EXPECT_TRUE(f & Qt::WindowTitleHint) << n;
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint) << n;
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint) << n;
        EXPECT_FALSE(f & Qt::WindowCloseButtonHint) << n;  // none of them has a close box
        EXPECT_FALSE(f & Qt::WindowSystemMenuHint) << n;
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << n;  // a fixed border
        w->hide();
    }
}

// A further language needs its code here and its own case in the caption test, which treats
// whatever is not "E" as Spanish.
INSTANTIATE_TEST_SUITE_P(Idiomas, TextosVentanas, ::testing::Values("C", "E"));

}  // namespace
