// The series window, headless on real databases: the series grid, and the rename of the
// rectifying series in both databases, all or nothing.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/calc/F_SERIES.h"
#include "app/calc/tests/ventanas_prueba.h"
#include "app/core/ctlTextBox.h"
#include "components/clsGestorGrid.h"

namespace {

// The issued book's series: the numbers its active invoices cover and their total, of the
// declarant and year only, with the two key columns hidden.
TEST_F(Ventanas, SeriesGridOfTheIssuedBook) {
    // Series A with 126,40 and series B with 50,00 add up to 176,40, the same total the totals
    // window shows for kind 1.
    auto w = series("EMITIDAS");
    w->show();
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    // The frame for renaming belongs to the rectifying book, so it must stay hidden here.
    EXPECT_FALSE(w->fraCambioSerie[0]->isVisibleTo(w.get()));
    ASSERT_EQ(w->objGestorGrid->lngNumFilas(), 2);
    QAbstractItemModel* m = w->grdSeries->model();
    auto celda = [&](int f, int c) { return m->index(f, c).data().toString().toStdString(); };
    EXPECT_EQ(celda(0, 0), "A");
    EXPECT_EQ(celda(0, 1), "9");
    EXPECT_EQ(celda(0, 2), "126,40");
    EXPECT_EQ(celda(1, 0), "B");
    EXPECT_EQ(celda(1, 1), "1");
    EXPECT_EQ(celda(1, 2), "50,00");
    EXPECT_FALSE(w->grdSeries->isColumnHidden(2));
    EXPECT_TRUE(w->grdSeries->isColumnHidden(3));
    EXPECT_TRUE(w->grdSeries->isColumnHidden(4));
    textosEnteros(*w, "C");
    w->Cmd_Click(0);
}

// Sets up four rectifications that differ in owner, year and number, so that a rename touching too
// many or too few rows changes the text built by estado. The tests act through the window and then
// compare three places that must agree: the tables as the program's connections see them, the same
// tables through separate connections, and the series list held in memory.
class Renombrar : public Ventanas {
protected:
    void SetUp() override {
        Ventanas::SetUp();
        Campos r = {{"SERIE", "RECT"}, {"SERIE_ANT", "R"}};
        // Every row starts in series RECT and changes a total of 100 into 90, a difference of -10.
        auto rtf = [&](int codigo, const char* nif, int ejercicio, Variant numero,
                       const char* anterior, const char* desc) {
            factura("RECTIFICADAS", codigo, 3,
                    {{"SERIE", "RECT"},
                     {"SERIE_ANT", anterior},
                     {"N_FACTURA_RTF", numero},
                     {"DESC_RECTIFICACION", desc},
                     {"TOTAL_ANT", cur("100")},
                     {"TOTAL_NUE", cur("90")}},
                    nif, ejercicio);
        };
        // Code 1 is the plain case. Code 2 is from another year but is still renamed. Code 3 has
        // no rectified number, so only its own series changes. Code 4 belongs to another NIF and
        // must stay as it is.
        rtf(1, "12345678Z", 2003, Variant(int32_t(15)), "R", "R/15");
        rtf(2, "12345678Z", 2002, Variant(int32_t(7)), "R", "R/7");
        rtf(3, "12345678Z", 2003, Variant(), "A", "A/3");
        rtf(4, "OTRO", 2003, Variant(int32_t(15)), "R", "R/15");
        // A connection apart from the program's own: it sees only committed changes, and it lets a
        // test alter the table from outside.
        local_ = db::Database::open(rutaLocal_);
    }
    void TearDown() override {
        // Closed first, so this extra connection is not open on the local file while the base
        // class tears down.
        local_.reset();
        Ventanas::TearDown();
    }
    // Every rectification's series, previous series and description, and the series list,
    // as the program's own connections see them (a transaction left open shows here).
    std::string estado() { return estado(*objBDEscritura->Dtb, *objBDLocal->Dtb); }
    // The fixed order of the rows makes the text comparable as a whole. Code 1 starts as
    // "1:RECT,R,R/15;" and a list row reads like "02=RECT/RECT;".
    std::string estado(db::Database& escritura, db::Database& local) {
        std::string s;
        auto rs = escritura.openRecordset(
            "SELECT CODIGO, SERIE, SERIE_ANT, DESC_RECTIFICACION FROM RECTIFICADAS "
            "ORDER BY CODIGO");
        for (; !rs.eof(); rs.moveNext())
            s += rs.field(0).text + ":" + rs.field(1).text + "," + rs.field(2).text + ","
                 + rs.field(3).text + ";";
        auto ls = local.openRecordset(
            "SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_SERIES "
            "ORDER BY CODIGO");
        for (; !ls.eof(); ls.moveNext())
            s += ls.field(0).text + "=" + ls.field(1).text + "/" + ls.field(2).text + ";";
        return s;
    }
    // Reads the list in memory, not the table, so it shows whether the program refreshed its copy
    // after a rename. Item K_02 corresponds to the LISTA_SERIES row with CODIGO 02.
    std::string serieEnLista() {
        return colListas->Item("SERIES")
            .toCollection()
            ->Item("K_02")
            .toCollection()
            ->Item("DES_CAS")
            .toString();
    }
    db::DatabasePtr local_;
};

TEST_F(Renombrar, AcceptFollowsTheTextAndTheFocusStartsInIt) {
    auto w = series("RECTIFICADAS", "E");
    w->show();
    EXPECT_TRUE(w->fraCambioSerie[0]->isVisibleTo(w.get()));
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->Txt[0]->txt()));
    EXPECT_FALSE(w->Cmd[2]->isEnabled());
    // Spaces alone do not count as a name, so the button must stay disabled.
    w->Txt[0]->Text("   ");
    EXPECT_FALSE(w->Cmd[2]->isEnabled());
    w->Txt[0]->Text("N");
    EXPECT_TRUE(w->Cmd[2]->isEnabled());
    w->Txt[0]->Text("");
    EXPECT_FALSE(w->Cmd[2]->isEnabled());
    EXPECT_EQ(w->fraCambioSerie[0]->title().toStdString(), "Seriea aldatu");
    textosEnteros(*w, "E");
    // Its rows: three rectifications of the declarant in 2003, what they change.
    ASSERT_EQ(w->objGestorGrid->lngNumFilas(), 1);
    // Codes 1 and 3 are counted; code 2 is from 2002 and code 4 has another NIF. Two changes of 90
    // - 100 give -20.
    EXPECT_EQ(w->grdSeries->model()->index(0, 1).data().toString().toStdString(), "2");
    EXPECT_EQ(w->grdSeries->model()->index(0, 2).data().toString().toStdString(), "-20,00");
    w->Cmd_Click(0);
}

TEST_F(Renombrar, SlashRefusedBeforeAnyQuestion) {
    const std::string antes = estado();
    // The slash separates series and number in descriptions such as "R/15", so it is refused
    // alone, at the end and in the middle.
    for (const char* texto : {"/", "N/", "A/B"}) {
        cajas_->clear();
        auto w = series("RECTIFICADAS");
        w->show();
        w->Txt[0]->Text(texto);
        w->Cmd_Click(2);
        // One box, the error, means the question was never asked; no answer is queued for it
        // either.
        ASSERT_EQ(cajas_->shown().size(), 1u) << texto;
        EXPECT_EQ(cajas_->texts()[0], mensaje("ERR", 1, "C"));
        EXPECT_EQ(cajas_->titles()[0], "");
        EXPECT_FALSE(w->booAceptar);
        w->Cmd_Click(0);
    }
    EXPECT_EQ(estado(), antes);
}

TEST_F(Renombrar, NoWritesNothing) {
    const std::string antes = estado();
    auto w = series("RECTIFICADAS");
    w->show();
    w->Txt[0]->Text("NUEVA");
    cajas_->answer(ui::No);
    w->Cmd_Click(2);
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->texts()[0], mensaje("PAN", 10, "C"));
    EXPECT_EQ(cajas_->shown()[0].style, ui::YesNo | ui::Question);
    EXPECT_EQ(cajas_->titles()[0], w->windowTitle().toStdString());
    EXPECT_EQ(estado(), antes);
    // Answering No is not an error: booAceptar stays true and the typed name remains, unlike after
    // a refused or failed rename, where it is false.
    EXPECT_TRUE(w->booAceptar);
    EXPECT_EQ(w->Txt[0]->Text(), "NUEVA");
    EXPECT_EQ(serieEnLista(), "RECT");
    w->Cmd_Click(0);
}

TEST_F(Renombrar, YesRenamesTheDeclarantsRectificationsOfEveryYear) {
    // The apostrophe in the second name would end an SQL string early if the name were pasted into
    // the statement instead of bound or escaped.
    for (const char* nueva : {"NEW", "O'B"}) {
        auto w = series("RECTIFICADAS");
        w->show();
        std::string n = nueva;
        cajas_->clear();
        w->Txt[0]->Text(n);
        cajas_->answer(ui::Yes);
        w->Cmd_Click(2);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->texts()[1], mensaje("PAN", 11, "C"));
        // With NEW, code 1 goes from "RECT,R,R/15" to "NEW,NEW,NEW/15", and code 2 does the same
        // although it is from 2002. Code 3 changes only its series and keeps "A,A/3", code 4 is
        // untouched, and list row 02 takes the name in both languages.
        EXPECT_EQ(estado(), "1:" + n + "," + n + "," + n + "/15;2:" + n + "," + n + "," + n
                                + "/7;3:" + n + ",A,A/3;4:RECT,R,R/15;01=REC/REC;02=" + n + "/" + n
                                + ";03=ANT/ANT;04=RAP/RAP;");
        // Written for good: other connections see it too.
        EXPECT_EQ(estado(*escritura_, *local_), estado());
        EXPECT_EQ(serieEnLista(), n);
        EXPECT_TRUE(w->booAceptar);
        // The emptied box also disables the button again, so a second click cannot repeat the
        // rename.
        EXPECT_EQ(w->Txt[0]->Text(), "");
        EXPECT_FALSE(w->Cmd[2]->isEnabled());
        // The grid shows the new series.
        EXPECT_EQ(w->grdSeries->model()->index(0, 0).data().toString().toStdString(), n);
        w->Cmd_Click(0);
        // The next rename starts from the renamed rows.
        escritura_->execute(
            "UPDATE RECTIFICADAS SET SERIE = 'RECT', SERIE_ANT = 'R', "
            "DESC_RECTIFICACION = 'R/' || N_FACTURA_RTF "
            "WHERE NIF_DEC = '12345678Z' AND CODIGO <> 3");
        // Code 3 is restored apart because only its series was changed, and joining its null
        // number to 'R/' would make the description null. The list row is not restored, so the
        // second round starts with NEW there.
        escritura_->execute("UPDATE RECTIFICADAS SET SERIE = 'RECT' WHERE CODIGO = 3");
    }
}

// A failure in any of the three statements leaves both databases and the list as they
// were, and says so.
TEST_F(Renombrar, AFailingStatementChangesNothingAndTellsTheUser) {
    struct Caso {
        const char* nombre;
        bool local;
        const char* disparador;
    };
    // An UPDATE OF trigger fires only for a statement that sets the named column, so the first two
    // cases fail different updates of the same table.
    const Caso casos[] = {
        {"series of the rectifications", false,
         "CREATE TRIGGER fallo BEFORE UPDATE OF SERIE ON RECTIFICADAS "
         "BEGIN SELECT RAISE(ABORT, 'fallo provocado'); END"},
        {"previous series and description", false,
         "CREATE TRIGGER fallo BEFORE UPDATE OF SERIE_ANT ON RECTIFICADAS "
         "BEGIN SELECT RAISE(ABORT, 'fallo provocado'); END"},
        {"series list", true,
         "CREATE TRIGGER fallo BEFORE UPDATE ON LISTA_SERIES "
         "BEGIN SELECT RAISE(ABORT, 'fallo provocado'); END"},
    };
    const std::string antes = estado();
    for (const auto& c : casos) {
        db::Database& bd = c.local ? *local_ : *escritura_;
        // The trigger is stored in the database file, so it also fires for the program's
        // connection. RAISE(ABORT) undoes only the failing statement and leaves the transaction
        // open; changes made by earlier statements go away only if the rename rolls back.
        bd.execute(c.disparador);
        cajas_->clear();
        auto w = series("RECTIFICADAS");
        w->show();
        w->Txt[0]->Text("NEW");
        cajas_->answer(ui::Yes);
        w->Cmd_Click(2);
        EXPECT_EQ(estado(), antes) << c.nombre;
        ASSERT_EQ(cajas_->shown().size(), 2u) << c.nombre;
        // Finding the text at position 0 is a test for a prefix: the box starts with message 45
        // and also carries the engine's error text, checked next.
        EXPECT_EQ(cajas_->texts()[1].rfind(mensaje("ERR", 45, "C"), 0), 0u) << c.nombre;
        EXPECT_NE(cajas_->texts()[1].find("fallo provocado"), std::string::npos);
        EXPECT_FALSE(w->booAceptar) << c.nombre;
        EXPECT_EQ(w->Txt[0]->Text(), "NEW");
        EXPECT_EQ(serieEnLista(), "RECT");
        w->Cmd_Click(0);
        // The triggers share one name and would also break the following cases, so each is dropped
        // before the next round.
        bd.execute("DROP TRIGGER fallo");
    }
}

// Without the list's row for the series the rename would change the rectifications only:
// nothing is written, and the user is told in the window's language.
TEST_F(Renombrar, WithoutTheListRowNothingIsWrittenAndTheUserIsTold) {
    local_->execute("DELETE FROM LISTA_SERIES WHERE CODIGO = '02'");
    // Taken after the row is deleted, so the comparison covers only what the rename does. Both
    // languages can share it because neither round may write.
    const std::string antes = estado();
    for (const char* idioma : {"C", "E"}) {
        cajas_->clear();
        auto w = series("RECTIFICADAS", idioma);
        w->show();
        w->Txt[0]->Text("NEW");
        cajas_->answer(ui::Yes);
        w->Cmd_Click(2);
        EXPECT_EQ(estado(), antes) << idioma;
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->texts()[1], mensaje("ERR", 55, idioma));
        EXPECT_EQ(cajas_->titles()[1], w->windowTitle().toStdString());
        // Guards against reporting success: message 11 is the one shown after a completed rename.
        EXPECT_NE(cajas_->texts()[1], mensaje("PAN", 11, idioma));
        EXPECT_FALSE(w->booAceptar);
        EXPECT_EQ(w->Txt[0]->Text(), "NEW");
        w->Cmd_Click(0);
    }
    // Checks the wording itself, since the comparison above would also pass if the Basque lookup
    // returned the Spanish text.
    EXPECT_EQ(mensaje("ERR", 55, "E").rfind("Ez da seriea aldatu", 0), 0u);
}

// A reload of the list that fails keeps the list the program had.
TEST_F(Renombrar, AFailedReloadKeepsTheOldList) {
    // With the table under another name, reading the list fails while the rectifications stay
    // readable.
    local_->execute("ALTER TABLE LISTA_SERIES RENAME TO LISTA_SERIES_FUERA");
    auto w = series("RECTIFICADAS");
    w->show();
    w->Txt[0]->Text("NEW");
    // Even with No as the answer, a second box and a false booAceptar are expected, so the list is
    // read again although nothing is renamed.
    cajas_->answer(ui::No);
    w->Cmd_Click(2);
    EXPECT_FALSE(w->booAceptar);
    // Fatal on purpose, because serieEnLista needs the SERIES entry to exist.
    ASSERT_TRUE(colListas->Exists("SERIES"));
    EXPECT_EQ(serieEnLista(), "RECT");
    EXPECT_GE(cajas_->shown().size(), 2u);
    w->Cmd_Click(0);
    local_->execute("ALTER TABLE LISTA_SERIES_FUERA RENAME TO LISTA_SERIES");
}

}  // namespace
