// Tests of the database engine layer: opening, atomic statements, error numbers, text forms,
// stored queries, catalogue, transactions, and the database-building tool.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "platform/db.h"
#include "platform/tests/error_capture.h"

namespace {

using db::Database;
using db::DatabasePtr;
using db::positional;

// The optional is dereferenced unchecked, so the text must be a valid amount.
Currency amount(const char* text) { return *Currency::parse(text); }

// A private folder and a fresh database with the tables most tests use.
class DbTest : public ::testing::Test {
public:
    // Runs before each test, so tests share no rows or files and can each reuse the same IDs and
    // file names.
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X characters in place.
        char tmpl[] = "/tmp/db_test_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        db_ = Database::create(path("main.db"));
        // The declared types matter: the layer reads a CURRENCY column as an amount and a DATE
        // column as a date. NOCASE with UNIQUE makes 'Uno' and 'UNO' the same key, which the
        // duplicate-key tests rely on.
        db_->executeScript(R"(
            CREATE TABLE T (ID INTEGER PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE UNIQUE,
                            IMPORTE CURRENCY, FECHA DATE, CANTIDAD REAL, NUM INTEGER,
                            OBLIG TEXT NOT NULL DEFAULT 'x');
            CREATE TABLE ORIGEN (ID INTEGER, NOMBRE TEXT COLLATE NOCASE);
        )");
    }
    void TearDown() override {
        // The connection is released before its folder is removed.
        db_.reset();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string write(const std::string& name, const std::string& content) const {
        // The stream is a temporary that is closed at the end of this statement, so the content is
        // in the file before the path is returned.
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }
    // The table name is joined into the SQL, as a name cannot be a bound parameter; pass only
    // names fixed in the tests.
    long count(const std::string& table) const {
        db::Recordset rs = db_->openRecordset("SELECT COUNT(*) AS N FROM " + table);
        return std::stol(rs.field("N").text);
    }

    std::string dir_;
    DatabasePtr db_;
};

// ---- Opening ----

struct OpenCase {
    const char* what;
    // A function and not a finished path, since the folder exists only once SetUp has run. It gets
    // the fixture, whose helpers are public for this reason.
    std::function<std::string(DbTest&)> makePath;
    long error;
};

TEST_F(DbTest, OpenFailsAtOnceWithTheEngineNumber) {
    const OpenCase cases[] = {
        {"missing file", [](DbTest& t) { return t.path("none.db"); }, db::ErrFileNotFound},
        {"empty path", [](DbTest&) { return std::string(); }, db::ErrInvalidPath},
        {"directory", [](DbTest& t) { return t.path(""); }, db::ErrInvalidPath},
        {"text file",
         [](DbTest& t) { return t.write("notes.txt", "NIF=12345678Z\nnot a database\n"); },
         db::ErrNotDatabase},
        {"valid header, garbage after",
         [](DbTest& t) {
             // The first 16 bytes are SQLite's file signature: 15 characters and a zero byte. The
             // filler brings the file to 4096 bytes, so a check of the signature alone would
             // accept it.
             std::string bytes = "SQLite format 3";
             // Added on its own because the conversion from a literal stops at the first zero
             // byte.
             bytes.push_back('\0');
             bytes += std::string(4096 - bytes.size(), '\x5a');
             return t.write("corrupt.db", bytes);
         },
         db::ErrNotDatabase},
    };
    // Each path is opened for writing and then read-only, and both must give the same number at
    // the opening itself, not at the first statement.
    for (const OpenCase& c : cases) {
        std::string p = c.makePath(*this);
        EXPECT_EQ(errorOf([&] { Database::open(p); }), c.error) << c.what;
        EXPECT_EQ(errorOf([&] { Database::open(p, false, true); }), c.error) << c.what;
    }
    // SQLite can create a missing file when it opens it; the failed attempts above must not have
    // left one behind.
    struct stat info {};
    EXPECT_NE(::stat(path("none.db").c_str(), &info), 0) << "an open never creates a file";
}

// Runs in another folder and comes back however the block ends, so no later test of the
// same process finds itself elsewhere.
class InFolder {
public:
    // The old folder is stored by the initializer before the body changes it; the other way round,
    // the destructor would return to the wrong place.
    explicit InFolder(const std::string& dir) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InFolder() { std::filesystem::current_path(before_); }

private:
    std::filesystem::path before_;
};

TEST_F(DbTest, NameBeginningWithFileIsThatFileNotAUri) {
    // "file:main.db" is a text file of its own; read as a URI it would name main.db, and
    // "?mode=memory" would give a database that is no file at all.
    const std::string before = std::filesystem::current_path().string();
    {
        // The names have to be relative: a path that starts with the folder would not begin with
        // "file:" and would test nothing.
        InFolder here(dir_);
        write("file:main.db", "not a database\n");
        write("file:none.db?mode=memory", "not a database either\n");
        // main.db in this folder is a valid database, so a URI reading would succeed here. The
        // expected error proves that the text file was the one opened.
        EXPECT_EQ(errorOf([] { Database::open("file:main.db"); }), db::ErrNotDatabase);
        EXPECT_EQ(errorOf([] { Database::open("file:none.db?mode=memory", false, true); }),
                  db::ErrNotDatabase);
        EXPECT_EQ(errorOf([] { Database::create("file:new.db?mode=memory"); }), 0);
    }
    EXPECT_EQ(std::filesystem::current_path().string(), before);
    struct stat info {};
    // The file must exist under the whole name, question mark included; a database held in memory
    // would have left nothing on disk.
    EXPECT_EQ(::stat((dir_ + "/file:new.db?mode=memory").c_str(), &info), 0);
}

TEST_F(DbTest, CorruptPagesAfterAValidFirstPageFailAtOpen) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (1, 'a')");
    // Closed first, so that the row is in the file and no connection holds it while its bytes are
    // overwritten.
    db_->close();
    std::string p = path("main.db");
    // Opening for both reading and writing keeps the existing content; output mode alone would
    // truncate the file.
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100);  // past the header: the first page's table of contents
    // Bytes 100 to 3099 are overwritten and the 100-byte header stays intact, so the opening has
    // to read further than the header to notice the damage.
    f << std::string(3000, '\x7f');
    f.close();
    EXPECT_EQ(errorOf([&] { Database::open(p); }), db::ErrNotDatabase);
}

TEST_F(DbTest, ExclusiveOpeningLocksOutOtherOpeners) {
    // No wait for the lock: the outcome is the same, and it does not hang on the clock.
    db::setBusyTimeout(0);
    // The fixture's own connection would otherwise compete with the exclusive one.
    db_->close();
    DatabasePtr owner = Database::open(path("main.db"), true);
    long err = errorOf([&] { Database::open(path("main.db")); });
    EXPECT_EQ(err, db::ErrLocked);
    // A second exclusive opener must get the same number as the plain one above.
    EXPECT_EQ(errorOf([&] { Database::open(path("main.db"), true); }), err);
    owner->close();
    DatabasePtr again = Database::open(path("main.db"));
    // Once the owner has closed, a write and not just an opening shows that the lock is gone.
    EXPECT_EQ(errorOf([&] { again->execute("INSERT INTO T (ID) VALUES (5)"); }), 0);
    // The timeout is set by a free function and not on one connection, so it would outlast this
    // test if it were not put back.
    db::setBusyTimeout(2000);
}

// The opening itself succeeds; the refusal comes from the statement that writes, while the
// catalogue can still be read.
TEST_F(DbTest, ReadOnlyOpeningRefusesWrites) {
    db_->close();
    DatabasePtr ro = Database::open(path("main.db"), false, true);
    EXPECT_EQ(errorOf([&] { ro->execute("INSERT INTO T (ID) VALUES (1)"); }), db::ErrReadOnly);
    EXPECT_TRUE(ro->hasTable("t"));
}

// Asking for write access to a file without write permission must fail at the opening, and not
// fall back silently to a read-only connection. The same file opens when read-only is what the
// caller asks for.
TEST_F(DbTest, AFileThatCannotBeWrittenFailsAtAnOpenForWriting) {
    db_->close();
    ASSERT_EQ(::chmod(path("main.db").c_str(), 0444), 0);
    EXPECT_EQ(errorOf([&] { Database::open(path("main.db")); }), db::ErrReadOnly);
    EXPECT_EQ(errorOf([&] { Database::open(path("main.db"), true); }), db::ErrReadOnly);
    EXPECT_EQ(errorOf([&] { Database::open(path("main.db"), false, true); }), 0);
    // With the permission back, the same opening works, so the failures came from the file mode
    // alone.
    ASSERT_EQ(::chmod(path("main.db").c_str(), 0644), 0);
    EXPECT_EQ(errorOf([&] { Database::open(path("main.db")); }), 0);
}

TEST_F(DbTest, FailureTextsComeFromTheSourceWithTheEngineNumber) {
    // The source receives the error number and returns the text to show; an empty string means it
    // has none, and the engine's own text is used.
    db::setFailureTexts([](long n) {
        return n == db::ErrReadOnly ? std::string("base de solo lectura") : std::string();
    });
    db_->close();
    DatabasePtr ro = Database::open(path("main.db"), false, true);
    try {
        ro->execute("INSERT INTO T (ID) VALUES (1)");
        // Reached only if the write did not throw, which would otherwise let the test pass with
        // nothing checked.
        ADD_FAILURE();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::ErrReadOnly);
        EXPECT_EQ(e.description(), "base de solo lectura");
    }
    EXPECT_EQ(db::errorText(db::ErrDiskFull), "database or disk is full") << "no text given";
    try {
        ro->openRecordset("SELECT NADA FROM T");
        ADD_FAILURE();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::ErrGeneric);
        EXPECT_NE(e.description().find("no such column"), std::string::npos)
            << "an unknown failure keeps the engine's own text";
    }
    // A source that throws must not replace the database error with its own; the engine's text is
    // used as if no source were set.
    db::setFailureTexts([](long) -> std::string { throw std::runtime_error("sin catálogo"); });
    EXPECT_EQ(db::errorText(db::ErrLocked), "database is locked");
    // The source is shared by the whole process, so it is removed here before another test can see
    // its texts.
    db::setFailureTexts(nullptr);
    EXPECT_EQ(db::errorText(db::ErrReadOnly), "attempt to write a readonly database");
}

// create makes new files only: it fails on a name already in use instead of emptying that
// database, the counterpart of open, which fails on a missing file.
TEST_F(DbTest, CreateRefusesAnExistingFile) {
    EXPECT_EQ(errorOf([&] { Database::create(path("main.db")); }), db::ErrGeneric);
    EXPECT_EQ(errorOf([&] { Database::create(""); }), db::ErrInvalidPath);
}

// ---- Execution ----

struct ExecCase {
    const char* sql;
    long error;
};

TEST_F(DbTest, FailuresCarryTheEngineNumber) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (1, 'Uno')");
    // Three kinds of failure: constraints, names that do not exist and bad texts. Two statements
    // in one text are refused before the first one runs: the "DELETE FROM T" case leaves its row
    // in place.
    const ExecCase cases[] = {
        {"INSERT INTO T (ID, NOMBRE) VALUES (1, 'Otro')", db::ErrDuplicateKey},  // primary
        {"INSERT INTO T (ID, NOMBRE) VALUES (2, 'Uno')", db::ErrDuplicateKey},   // unique
        {"INSERT INTO T (ID, NOMBRE) VALUES (3, 'UNO')", db::ErrDuplicateKey},   // no case
        {"INSERT INTO T (ID, OBLIG) VALUES (4, NULL)", db::ErrGeneric},          // not null
        {"INSERT INTO NADA (ID) VALUES (1)", db::ErrNoSuchTable},
        {"INSERT INTO T (ID) VALUES (5); INSERT INTO T (ID) VALUES (6)",
         db::ErrTextAfterStatement},
        {"DELETE FROM T; DELETE FROM ORIGEN", db::ErrTextAfterStatement},
        {"INSERT INTO T VALUES (", db::ErrGeneric},
        {"   ", db::ErrGeneric},
    };
    for (const ExecCase& c : cases)
        EXPECT_EQ(errorOf([&] { db_->execute(c.sql); }), c.error) << c.sql;
    // The count is still the one row inserted at the start, after attempts both to add rows and to
    // delete them.
    EXPECT_EQ(count("T"), 1) << "no failing statement changed anything";

    try {
        db_->execute("INSERT INTO T (ID) VALUES (1)");
        FAIL();
    } catch (const db::DbError& e) {
        // A failure with a number of its own carries the text that errorText gives for that
        // number, so both routes show the user the same words.
        EXPECT_EQ(e.description(), db::errorText(db::ErrDuplicateKey));
    }
    try {
        db_->execute("INSERT INTO T VALUES (1,,2)");
        FAIL();
    } catch (const db::DbError& e) {
        // A generic failure has no text of its own, so the engine's message has to come through to
        // say what was wrong.
        EXPECT_NE(e.description().find("syntax error"), std::string::npos) << e.description();
    }
}

TEST_F(DbTest, OneStatementWithTrailingSemicolonOrCommentRuns) {
    // What follows the semicolon is only blanks and a comment, so it does not count as a second
    // statement.
    db_->execute("INSERT INTO T (ID) VALUES (7);  -- seventh\n");
    EXPECT_EQ(db_->changes(), 1);
    EXPECT_EQ(count("T"), 1);
}

TEST_F(DbTest, StatementFailingHalfWayLeavesNothing) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (30, 'c')");
    db_->executeScript("INSERT INTO ORIGEN VALUES (10, 'a'), (20, 'b'), (30, 'x'), (40, 'd');");
    EXPECT_EQ(errorOf([&] {
                  // ORDER BY puts the clash in the middle: rows 10 and 20 go in, then 30 collides
                  // with the row inserted above. The two already inserted must be undone, which
                  // leaves the count at 1.
                  db_->execute(
                      "INSERT INTO T (ID, NOMBRE) SELECT ID, NOMBRE FROM ORIGEN "
                      "ORDER BY ID");
              }),
              db::ErrDuplicateKey);
    EXPECT_EQ(count("T"), 1);

    // Inside a transaction the statement is undone and the transaction's earlier work stays.
    db::Transaction tr(*db_);
    db_->execute("INSERT INTO T (ID) VALUES (1)");
    EXPECT_NE(
        errorOf([&] { db_->execute("INSERT INTO T (ID, NOMBRE) SELECT ID, NOMBRE FROM ORIGEN"); }),
        0);
    // The failed statement does not end the transaction, so the commit still works and keeps ID 1.
    // With the earlier ID 30 that makes two rows.
    tr.commit();
    EXPECT_EQ(count("T"), 2);
}

TEST_F(DbTest, TransactionsCommitOrLeaveNothing) {
    {
        // The destructor rolls back when commit was not called, so leaving the block early, by an
        // exception for instance, undoes both inserts.
        db::Transaction tr(*db_);
        db_->execute("INSERT INTO T (ID) VALUES (1)");
        db_->execute("INSERT INTO T (ID) VALUES (2)");
    }  // not committed
    EXPECT_EQ(count("T"), 0);

    db_->beginTrans();
    db_->execute("INSERT INTO T (ID) VALUES (1)");
    db_->rollback();
    EXPECT_EQ(count("T"), 0);

    db_->beginTrans();
    db_->execute("INSERT INTO T (ID) VALUES (1)");
    db_->beginTrans();  // nested: its rollback keeps the outer work
    db_->execute("INSERT INTO T (ID) VALUES (2)");
    // This undoes only the inner level. ID 2 goes, ID 1 stays pending until the outer commit, and
    // the count ends at 1.
    db_->rollback();
    db_->commitTrans();
    EXPECT_EQ(count("T"), 1);

    EXPECT_NE(errorOf([&] { db_->commitTrans(); }), 0) << "commit without a transaction";
}

TEST_F(DbTest, TextsCompareWithoutCase) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (1, 'Álava Sur')");
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (2, 'bilbao')");
    // The column is declared NOCASE, so the comparison ignores case without the query asking for
    // it.
    db::Recordset rs =
        db_->openRecordset("SELECT ID FROM T WHERE NOMBRE = ?", positional({"BILBAO"}));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(0).text, "2");
    // Three values go in, 'Álava Sur', 'bilbao' and 'Bilbao', and two come out: the subquery's
    // column keeps the collation, and the last two count as one.
    db::Recordset d = db_->openRecordset(
        "SELECT COUNT(DISTINCT NOMBRE) AS N FROM (SELECT NOMBRE FROM T UNION ALL "
        "SELECT 'Bilbao')");
    EXPECT_EQ(d.field("n").text, "2");
}

// ---- Values and their texts ----

TEST_F(DbTest, ValuesReadInTheStandardTextForm) {
    struct Case {
        const char* column;
        Variant stored;
        const char* text;
        bool isNull;
    };
    // Amounts are stored as whole ten-thousandths. The real 12344.9999999 is therefore a count of
    // them: it rounds to 12345 and reads 1.2345, where cutting would give 1.2344. Reals are
    // written without an exponent, and an empty text stays different from null.
    const Case cases[] = {
        {"IMPORTE", amount("1234.5"), "1234.5", false},
        {"IMPORTE", amount("-0.25"), "-0.25", false},
        {"IMPORTE", amount("16"), "16", false},
        {"IMPORTE", Currency(), "0", false},
        {"IMPORTE", Variant::null(), "", true},
        {"IMPORTE", Variant(), "", true},
        // A real in an amount column (a file written by another tool) is rounded, not cut.
        {"IMPORTE", 12344.9999999, "1.2345", false},
        {"IMPORTE", -12344.9999999, "-1.2345", false},
        {"FECHA", Date::fromYMD(2003, 1, 15), "15/01/2003", false},
        {"FECHA", "2002-12-31", "31/12/2002", false},
        {"FECHA", Variant::null(), "", true},
        {"CANTIDAD", 0.1, "0.1", false},
        {"CANTIDAD", -2.50, "-2.5", false},
        {"CANTIDAD", 1e20, "100000000000000000000", false},
        {"CANTIDAD", 1.5e-7, "0.00000015", false},
        {"CANTIDAD", 0.0, "0", false},
        {"NUM", int32_t(16), "16", false},
        {"NUM", int16_t(-3), "-3", false},
        {"NUM", true, "1", false},
        {"NOMBRE", " con blancos ", " con blancos ", false},
        {"NOMBRE", "", "", false},
    };
    long id = 0;
    for (const Case& c : cases) {
        ++id;
        // Each case gets a row with its own ID. The other columns stay null or at their default,
        // and the UNIQUE on NOMBRE allows repeated nulls.
        db_->execute(std::string("INSERT INTO T (ID, ") + c.column + ") VALUES (?, ?)",
                     positional({int32_t(id), c.stored}));
        db::Recordset rs = db_->openRecordset(
            std::string("SELECT ") + c.column + " FROM T WHERE ID = ?", positional({int32_t(id)}));
        ASSERT_FALSE(rs.eof());
        db::FieldValue f = rs.field(c.column);
        EXPECT_EQ(f.text, c.text) << c.column << " case " << id;
        EXPECT_EQ(f.isNull, c.isNull) << c.column << " case " << id;
        // The native cell makes the same text, also into a buffer that held another one.
        db::Cell cell = rs.cell(0);
        EXPECT_EQ(cell.isNull(), c.isNull) << c.column << " case " << id;
        EXPECT_EQ(cell.text(), c.text) << c.column << " case " << id;
        std::string reused = "texto anterior";
        // Clearing keeps the buffer's memory, so the old characters may still be there; appendText
        // must rely on the length and not on what lies beyond it.
        reused.clear();
        cell.appendText(reused);
        EXPECT_EQ(reused, c.text) << c.column << " case " << id;
    }
}

TEST_F(DbTest, CellsKeepTheEngineValueUntilTextIsAsked) {
    // The amounts are written as raw integers: 123450000 / 10000 = 12345 and -2500 / 10000 =
    // -0.25.
    db_->execute(
        "INSERT INTO T (ID, NOMBRE, IMPORTE, FECHA, CANTIDAD) VALUES "
        "(1, 'uno', 123450000, '2003-05-17', 2.5), (2, NULL, -2500, NULL, NULL)");
    db::Recordset rs =
        db_->openRecordset("SELECT NOMBRE, IMPORTE, FECHA, CANTIDAD FROM T ORDER BY ID");
    using S = db::Cell::Storage;
    EXPECT_EQ(rs.cell(0).storage(), S::Text);
    EXPECT_EQ(rs.cell(0).textView(), "uno");
    EXPECT_EQ(rs.cell(1).storage(), S::Integer);
    EXPECT_TRUE(rs.cell(1).isAmount());
    EXPECT_EQ(rs.cell(1).integer(), 123450000);
    EXPECT_EQ(rs.cell(1).text(), "12345");
    EXPECT_TRUE(rs.cell(2).isDate());
    // textView shows the stored ISO text, while text() gives the day-first form. Code that shows a
    // date has to use the latter.
    EXPECT_EQ(rs.cell(2).textView(), "2003-05-17");
    EXPECT_EQ(rs.cell(2).text(), "17/05/2003");
    EXPECT_EQ(rs.cell(3).storage(), S::Real);
    EXPECT_EQ(rs.cell(3).text(), "2.5");
    // Several texts of one row appended one after another.
    std::string fila;
    // The += returns the string itself, so the separator is already in place when the cell appends
    // after it.
    for (int c = 0; c < 4; ++c) rs.cell(c).appendText(fila += '|');
    EXPECT_EQ(fila, "|uno|12345|17/05/2003|2.5");
    rs.moveNext();
    EXPECT_TRUE(rs.cell(0).isNull());
    EXPECT_EQ(rs.cell(1).text(), "-0.25");
    EXPECT_TRUE(rs.cell(2).isNull());
    EXPECT_EQ(rs.cell(2).text(), "");
    // The four columns are numbered 0 to 3, so 4 is the first index out of range; the record set
    // is still on its second row here.
    EXPECT_EQ(errorOf([&] { rs.cell(4); }), db::ErrItemNotFound);
    rs.moveNext();
    EXPECT_EQ(errorOf([&] { rs.cell(0); }), db::ErrNoCurrentRecord);

    // Every amount reads as the amount's own database text, to the ends of its range.
    const int64_t raws[] = {1,        -1,        9,      10,        10000,     -10000,
                            12345678, -12345678, 100010, INT64_MAX, INT64_MIN, INT64_MAX - 9999};
    db_->execute("DELETE FROM T");
    // IDs follow the order of the array, so ORDER BY ID below returns the amounts in the order in
    // which the check walks them.
    for (size_t i = 0; i < std::size(raws); ++i)
        db_->execute("INSERT INTO T (ID, IMPORTE) VALUES (?, ?)",
                     positional({int32_t(i + 1), Currency::fromRaw(raws[i])}));
    db::Recordset importes = db_->openRecordset("SELECT IMPORTE FROM T ORDER BY ID");
    for (int64_t raw : raws) {
        ASSERT_FALSE(importes.eof());
        // The text made from the native cell is compared with the one Currency makes, so the two
        // conversions cannot drift apart, not even at INT64_MIN, whose positive counterpart does
        // not fit in 64 bits.
        EXPECT_EQ(importes.cell(0).text(), Currency::fromRaw(raw).toDbText()) << raw;
        importes.moveNext();
    }
}

TEST_F(DbTest, CurrencyFunctionReadsLikeAStoredAmount) {
    for (int i = 1; i <= 10; ++i)
        db_->execute("INSERT INTO T (ID, IMPORTE, NUM) VALUES (?, ?, 1)",
                     positional({int32_t(i), amount("0.1")}));
    // A computed column has no declared type, so CURRENCY marks the result as an amount. Ten times
    // 0.1 gives exactly 1, and 0.1 - 1 gives -0.9. A sum that finds no value stays null and does
    // not become 0.
    db::Recordset rs = db_->openRecordset(
        "SELECT CURRENCY(SUM(IMPORTE)) AS TOTAL, CURRENCY(MIN(IMPORTE) - SUM(IMPORTE)) AS DIF, "
        "CURRENCY(SUM(CASE WHEN NUM = 2 THEN IMPORTE END)) AS NINGUNO FROM T");
    EXPECT_EQ(rs.field("TOTAL").text, "1");
    EXPECT_EQ(rs.field("dif").text, "-0.9");
    EXPECT_TRUE(rs.field("NINGUNO").isNull);
}

TEST_F(DbTest, NamedAndPositionalParameters) {
    // Names match without regard to case, and with or without the leading colon.
    db_->execute("INSERT INTO T (ID, NOMBRE, IMPORTE) VALUES (:ID, :NOMBRE, :IMP)",
                 {{"id", int32_t(1)}, {":Nombre", "uno"}, {"IMP", amount("2.5")}});
    db::Recordset rs =
        db_->openRecordset("SELECT NOMBRE, IMPORTE FROM T WHERE ID = ?", positional({int32_t(1)}));
    EXPECT_EQ(rs.field("nombre").text, "uno");
    EXPECT_EQ(rs.field(1).text, "2.5");

    // Two different failures: a value whose name the statement does not have is an item not found,
    // and a placeholder left without a value is too few parameters. An unbound placeholder would
    // otherwise count as null in SQLite, and the statement would run.
    EXPECT_EQ(errorOf([&] {
                  db_->execute("DELETE FROM T WHERE ID = :ID", {{"OTRO", int32_t(1)}});
              }),
              db::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { db_->execute("DELETE FROM T WHERE ID = :ID"); }),
              db::ErrTooFewParameters);
    EXPECT_EQ(errorOf([&] {
                  db_->execute("DELETE FROM T WHERE ID = ? OR ID = ?", positional({int32_t(1)}));
              }),
              db::ErrTooFewParameters);
    EXPECT_EQ(count("T"), 1);
}

// ---- Record sets ----

TEST_F(DbTest, RecordSetsStepForwardOnDemand) {
    // Endless rows: a record set that copied them up front would never open.
    db::Recordset rs = db_->openRecordset(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) "
        "SELECT I AS Numero, NULL AS Vacio FROM N");
    // Only "more than 0" can be asked here, as a full count of these rows would never finish. Use
    // recordCount to learn whether there are rows, not how many.
    EXPECT_GT(rs.recordCount(), 0);
    EXPECT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs.fieldName(0), "Numero");
    EXPECT_EQ(rs.fieldIndex("NUMERO"), 0);
    // An unknown name gives -1 here, while field() with an unknown name raises an error.
    EXPECT_EQ(rs.fieldIndex("otro"), -1);
    for (int i = 1; i <= 3; ++i, rs.moveNext())
        EXPECT_EQ(rs.field("numero").text, std::to_string(i));
    EXPECT_TRUE(rs.field("VACIO").isNull);
    EXPECT_EQ(rs.field("VACIO").text, "");
    EXPECT_EQ(errorOf([&] { rs.field("OTRO"); }), db::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.field(2); }), db::ErrItemNotFound);
    // A closed record set reports its end, so a loop on eof() stops even though rows were left.
    rs.close();
    EXPECT_TRUE(rs.eof());
}

TEST_F(DbTest, EmptyRecordSetIsAtItsEnd) {
    db::Recordset rs = db_->openRecordset("SELECT ID FROM T");
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    // The column names come from the statement and not from a row, so they are known when there is
    // none.
    EXPECT_EQ(rs.fieldName(0), "ID");
    EXPECT_EQ(errorOf([&] { db_->openRecordset("SELECT * FROM NADA"); }), db::ErrNoSuchTable);
    EXPECT_EQ(errorOf([&] { db_->openRecordset("SELECT 1; SELECT 2"); }),
              db::ErrTextAfterStatement);
}

TEST_F(DbTest, ReadsRefuseStatementsThatWrite) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (1, 'uno')");
    struct ReadCase {
        const char* sql;
        long error;
    };
    const ReadCase cases[] = {
        {"SELECT ID FROM T", 0},
        {"WITH X AS (SELECT ID FROM T) SELECT ID FROM X", 0},
        {"PRAGMA user_version", 0},
        {"DELETE FROM T", db::ErrNotARead},
        {"UPDATE T SET NOMBRE = 'dos'", db::ErrNotARead},
        {"INSERT INTO T (ID) VALUES (2) RETURNING ID", db::ErrNotARead},
        {"WITH X AS (SELECT 1) DELETE FROM T", db::ErrNotARead},
        {"DROP TABLE ORIGEN", db::ErrNotARead},
        {"PRAGMA user_version = 7", db::ErrNotARead},
        {"BEGIN", db::ErrNotARead},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(errorOf([&] { db_->openRecordset(c.sql); }), c.error) << c.sql;
        // Saving accepts even a text that writes; the refusal comes when the stored query is used,
        // with the same number as for the direct call.
        db_->saveQuery("LECTURA", c.sql);
        EXPECT_EQ(errorOf([&] { db_->queryDef("LECTURA").openRecordset(); }), c.error) << c.sql;
    }
    // One query looks for traces of the refused statements: the name unchanged, one row left and
    // user_version still 0, the value SQLite gives a new file.
    db::Recordset rs = db_->openRecordset(
        "SELECT NOMBRE, (SELECT COUNT(*) FROM T) AS N, "
        "(SELECT user_version FROM pragma_user_version) AS V "
        "FROM T");
    EXPECT_EQ(rs.field("NOMBRE").text, "uno");
    EXPECT_EQ(rs.field("N").text, "1");
    EXPECT_EQ(rs.field("V").text, "0");
    EXPECT_TRUE(db_->hasTable("ORIGEN"));
}

TEST_F(DbTest, ReadingPastTheLastRecordIsNoCurrentRecord) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (1, 'uno')");
    db::Recordset rs = db_->openRecordset("SELECT ID, NOMBRE FROM T");
    rs.moveNext();
    ASSERT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.field("NOMBRE"); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.field(0); }), db::ErrNoCurrentRecord);
    // Moving on from the end is an error too, so a loop has to test eof() before it calls
    // moveNext.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), db::ErrNoCurrentRecord);
    // A record set that never had a row behaves like one that has been read to its end.
    db::Recordset none = db_->openRecordset("SELECT ID FROM T WHERE ID = 9");
    EXPECT_EQ(errorOf([&] { none.field(0); }), db::ErrNoCurrentRecord);
}

TEST_F(DbTest, MoreValuesThanPlaceholdersAreRefused) {
    // The surplus value in the second list is an empty Variant: it still counts as a value, and
    // being empty does not excuse it.
    const std::vector<Variant> values[] = {
        {int32_t(1), "uno", "sobra"},
        {int32_t(1), "uno", Variant()},
    };
    for (const auto& v : values)
        EXPECT_EQ(errorOf([&] {
                      db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (?, ?)", positional(v));
                  }),
                  db::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] {
                  db_->openRecordset("SELECT ID FROM T WHERE ID = ?",
                                     positional({int32_t(1), int32_t(2)}));
              }),
              db::ErrItemNotFound);
    // Positional values after the named ones of a statement that has only named ones.
    EXPECT_EQ(
        errorOf([&] {
            // A value with an empty name is positional. The only placeholder already takes the
            // named value, so the 2 has nowhere to go.
            db_->execute("DELETE FROM T WHERE ID = :ID", {{"ID", int32_t(1)}, {"", int32_t(2)}});
        }),
        db::ErrItemNotFound);
    EXPECT_EQ(count("T"), 0);
}

TEST_F(DbTest, ScriptFailureNamesTheLineOfItsStatement) {
    struct ScriptCase {
        const char* script;
        const char* line;
    };
    const ScriptCase cases[] = {
        {"INSERT INTO T (ID) VALUES (1);\nINSERT INTO NADA VALUES (1);\n", "line 2: "},
        {"-- comment\n\nINSERT INTO T (ID) VALUES (2);\n\n\n  INSERT INTO T (ID) VALUES (2);",
         "line 6: "},
        {"INSERT INTO T (ID)\n  VALUES (3); INSERT INTO T VALUES (\n1,,2);", "line 2: "},
    };
    for (const ScriptCase& c : cases) {
        try {
            db_->executeScript(c.script);
            ADD_FAILURE() << c.script;
        } catch (const db::DbError& e) {
            // rfind with position 0 tests for a prefix, so the line number has to open the
            // message.
            EXPECT_EQ(e.description().rfind(c.line, 0), 0u) << c.script << "\n" << e.description();
        }
    }
}

TEST_F(DbTest, AParameterSpeltInTwoCasesIsOneParameter) {
    db_->execute("INSERT INTO T (ID, NOMBRE) VALUES (1, 'a'), (2, 'b'), (3, 'c')");
    // SQLite takes :P_ID and :p_id for two parameters, so the layer has to give the one value to
    // both.
    db_->saveQuery("DOS",
                   "SELECT COUNT(*) AS N FROM T WHERE ID = :P_ID OR ID + 1 = :p_id "
                   "OR NOMBRE = :P_Nombre");
    db::QueryDef q = db_->queryDef("DOS");
    // The list has one entry per parameter, spelt as it first appears in the SQL.
    EXPECT_EQ(q.parameterNames(), (std::vector<std::string>{"P_ID", "P_Nombre"}));
    q.setParameter("P_ID", int32_t(2));
    q.setParameter("p_nombre", "c");
    // With 2 and "c" the three conditions pick IDs 2, 1 (1 + 1 = 2) and 3. If the second spelling
    // were left null, the count would be 2.
    EXPECT_EQ(q.openRecordset().field("N").text, "3");

    db::Recordset rs = db_->openRecordset("SELECT COUNT(*) AS N FROM T WHERE ID = :X OR ID = :x",
                                          {{"X", int32_t(3)}});
    EXPECT_EQ(rs.field("N").text, "1");
    db_->execute("DELETE FROM T WHERE ID = :Id OR ID = :ID", {{"iD", int32_t(1)}});
    EXPECT_EQ(count("T"), 2);
}

TEST_F(DbTest, DateTextFunctionReadsLikeAStoredDate) {
    db_->execute("INSERT INTO T (ID, FECHA) VALUES (1, ?), (2, ?)",
                 positional({Date::fromYMD(2004, 3, 1), Date::fromYMD(2003, 12, 31)}));
    // Dates are stored as ISO text, so MAX and MIN order them correctly. The result of a function
    // has lost the column's DATE type and is shown as stored unless DATE_TEXT wraps it. Null stays
    // null, and a text that is no date passes unchanged.
    db::Recordset rs = db_->openRecordset(
        "SELECT DATE_TEXT(MAX(FECHA)) AS ULTIMA, MAX(FECHA) AS CRUDA, "
        "DATE_TEXT(MIN(CASE WHEN ID = 9 THEN FECHA END)) AS NINGUNA, "
        "DATE_TEXT('sin fecha') AS OTRA FROM T");
    EXPECT_EQ(rs.field("ULTIMA").text, "01/03/2004");
    EXPECT_EQ(rs.field("CRUDA").text, "2004-03-01") << "unwrapped, a computed date stays ISO";
    EXPECT_TRUE(rs.field("NINGUNA").isNull);
    EXPECT_EQ(rs.field("OTRA").text, "sin fecha");
}

// ---- Stored queries and catalogue ----

TEST_F(DbTest, StoredQueriesTakeDeclaredParametersOnly) {
    db_->execute("INSERT INTO T (ID, NOMBRE, IMPORTE, NUM) VALUES (1, 'a', ?, 2003)",
                 positional({amount("10.25")}));
    db_->execute("INSERT INTO T (ID, NOMBRE, IMPORTE, NUM) VALUES (2, 'b', ?, 2003)",
                 positional({amount("-0.25")}));
    db_->saveQuery("TOTALES",
                   "SELECT CURRENCY(SUM(IMPORTE)) AS TOTAL, COUNT(*) AS N FROM T "
                   "WHERE NUM = :P_EJERCICIO AND NOMBRE <> :P_NIF_DEC");
    EXPECT_TRUE(db_->hasQuery("totales"));
    EXPECT_FALSE(db_->hasQuery("OTRA"));
    // Stored queries and tables are looked up separately, so a query's name does not show up as a
    // table.
    EXPECT_FALSE(db_->hasTable("TOTALES"));
    EXPECT_EQ(errorOf([&] { db_->queryDef("OTRA"); }), db::ErrItemNotFound);

    db::QueryDef q = db_->queryDef("Totales");
    EXPECT_EQ(q.name(), "TOTALES");
    EXPECT_EQ(q.parameterNames(), (std::vector<std::string>{"P_EJERCICIO", "P_NIF_DEC"}));
    // The result columns can be asked for before the parameters have values, as they need the
    // statement prepared but not run.
    EXPECT_EQ(q.fieldNames(), (std::vector<std::string>{"TOTAL", "N"}));

    // Setting a name the SQL does not mention fails at once, so a caller cannot hand the same set
    // of parameters to queries that take fewer.
    EXPECT_EQ(errorOf([&] { q.setParameter("P_PERIODO_1", int32_t(1)); }), db::ErrItemNotFound);
    q.setParameter("p_ejercicio", int32_t(2003));
    EXPECT_EQ(errorOf([&] { q.openRecordset(); }), db::ErrTooFewParameters);
    q.setParameter("P_NIF_DEC", "x");
    db::Recordset rs = q.openRecordset();
    // Neither name equals "x", so both rows count: 10.25 - 0.25 = 10, shown without decimals.
    EXPECT_EQ(rs.field("TOTAL").text, "10");
    EXPECT_EQ(rs.field("N").text, "2");

    db_->saveQuery("totales", "SELECT 1 AS UNO");  // replaces, name without case
    EXPECT_EQ(db_->queryDef("TOTALES").fieldNames(), (std::vector<std::string>{"UNO"}));
}

// Attaching a schema that is attached already is no error (a detach that failed before
// must not make the next change over both files fail), and the file stays reachable.
TEST_F(DbTest, AttachingTheSameSchemaTwiceIsNoError) {
    DatabasePtr other = Database::create(path("otra.db"));
    other->executeScript("CREATE TABLE U (X TEXT); INSERT INTO U VALUES ('u');");
    // The other file's own connection is closed first, so that the attached schema is its one
    // user.
    other.reset();
    db_->attach(path("otra.db"), "OTRA");
    EXPECT_NO_THROW(db_->attach(path("otra.db"), "OTRA"));
    EXPECT_EQ(db_->openRecordset("SELECT X FROM OTRA.U").field(0).text, "u");
    db_->detach("OTRA");
    // One detach is enough after two attaches: the second did not add a level that would need
    // undoing.
    EXPECT_THROW(db_->openRecordset("SELECT X FROM OTRA.U"), db::DbError);
}

TEST_F(DbTest, CatalogueListsTablesWithoutTheQueryTable) {
    // The names come sorted and leave out the layer's own table of stored queries and SQLite's
    // internal ones; hasTable hides the same names below.
    EXPECT_EQ(db_->tableNames(), (std::vector<std::string>{"ORIGEN", "T"}));
    EXPECT_TRUE(db_->hasTable("origen"));
    EXPECT_FALSE(db_->hasTable("MSYS_CONSULTAS"));
    EXPECT_FALSE(db_->hasTable("sqlite_schema"));
    EXPECT_EQ(db_->tableFields("origen"), (std::vector<std::string>{"ID", "NOMBRE"}));
    EXPECT_EQ(errorOf([&] { db_->tableFields("NADA"); }), db::ErrItemNotFound);
    EXPECT_EQ(db::errorText(db::ErrDuplicateKey).empty(), false);
    // A number the layer does not know gives an empty text, not an error.
    EXPECT_EQ(db::errorText(1), "");
}

TEST_F(DbTest, ClosedDatabaseRefusesWork) {
    db_->close();
    EXPECT_FALSE(db_->isOpen());
    // Work on a closed connection has to end in an ordinary error that callers can catch, not in a
    // call on a released handle.
    EXPECT_EQ(errorOf([&] { db_->execute("DELETE FROM T"); }), db::ErrGeneric);
}

// ---- The database-building tool ----

int run(const std::string& command) { return WEXITSTATUS(std::system(command.c_str())); }

// The build's folder of programs: the test's environment names it, else the build that made
// this test. A tool that is not there is a failure, not a reason to skip.
std::string binFolder() {
    // The environment goes first, so the same test program can check tools in another folder; the
    // fallback is fixed when the test is compiled.
    const char* bin = std::getenv("KESTRO_BIN");
    return bin ? bin : KESTRO_BIN_DIR;
}

TEST_F(DbTest, MkdbBuildsOrLeavesNoFile) {
    std::string tool = binFolder() + "/kestro_mkdb";
    ASSERT_EQ(::access(tool.c_str(), X_OK), 0) << tool;

    std::string schema =
        write("00_schema.sql", "CREATE TABLE A (X TEXT COLLATE NOCASE PRIMARY KEY);\n");
    std::string rows = write("10_rows.sql", "INSERT INTO A VALUES ('a');\n");
    // The first row goes in and the second fails, because 'B' equals 'b' under the NOCASE key. The
    // failure therefore comes after the tool has already built part of the database.
    std::string bad =
        write("20_bad.sql", "INSERT INTO A VALUES ('b');\nINSERT INTO A VALUES ('B');\n");
    std::string out = path("built.db");
    std::string quiet = " >/dev/null 2>&1";

    EXPECT_NE(run(tool + " '" + out + "' '" + schema + "' '" + bad + "'" + quiet), 0);
    EXPECT_NE(::access(out.c_str(), F_OK), 0) << "a failed build leaves no file";
    EXPECT_NE(run(tool + quiet), 0);
    EXPECT_NE(run(tool + " '" + out + "' '" + path("none.sql") + "'" + quiet), 0);
    EXPECT_NE(::access(out.c_str(), F_OK), 0);

    // The same output name is used again: had a failed run left something there, this build would
    // not start from nothing.
    ASSERT_EQ(run(tool + " '" + out + "' '" + schema + "' '" + rows + "'" + quiet), 0);
    DatabasePtr built = Database::open(out);
    EXPECT_EQ(built->tableNames(), (std::vector<std::string>{"A"}));
    db::Recordset rs = built->openRecordset("SELECT X FROM A");
    EXPECT_EQ(rs.field(0).text, "a");
}

// A rebuild that replaces a database keeps the rows the user changed in the kept tables,
// for the keys the new file has; everything else comes from the new scripts. A rebuild that
// fails leaves the old file as it was.
TEST_F(DbTest, MkdbKeepsTheUsersRowsWhenItReplacesADatabase) {
    std::string tool = binFolder() + "/kestro_mkdb";
    std::string quiet = " >/dev/null 2>&1";
    // LISTA is the table passed to --keep; OTRA is not, and shows that the remaining tables take
    // their rows from the new scripts.
    std::string schema = write("00_schema.sql",
                               "CREATE TABLE LISTA (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, "
                               "TXT_CAS TEXT, TXT_EUS TEXT);\n"
                               "CREATE TABLE OTRA (X TEXT);\n");
    std::string v1 = write("10_v1.sql",
                           "INSERT INTO LISTA VALUES ('01', 'REC', 'REC'), ('02', 'RECT', 'RECT'),"
                           " ('09', 'VIEJA', 'VIEJA');\nINSERT INTO OTRA VALUES ('v1');\n");
    std::string v2 = write("11_v2.sql",
                           "INSERT INTO LISTA VALUES ('01', 'REC2', 'REC2'), ('02', 'RECT', "
                           "'RECT'), ('03', 'ANT', 'ANT');\nINSERT INTO OTRA VALUES ('v2');\n");
    std::string out = path("local.db");
    std::string keep = tool + " --keep LISTA '" + out + "' '" + schema + "' ";
    ASSERT_EQ(run(keep + "'" + v1 + "'" + quiet), 0) << "a first build has nothing to keep";
    // This stands for the user's change. The connection is a temporary that closes at the end of
    // the statement, before the tool replaces the file.
    Database::open(out)->execute(
        "UPDATE LISTA SET TXT_CAS = 'NUEVA', TXT_EUS = 'BERRIA' "
        "WHERE CODIGO = '02'");
    // Old rows win for shared keys even if the user never edited them: 01 stays REC although the
    // new script says REC2. 02 keeps the user's text, 03 comes from the new script and 09 is
    // dropped.
    ASSERT_EQ(run(keep + "'" + v2 + "'" + quiet), 0);
    // Opens the file anew at each call, as a rebuild may have put another file under the same
    // name.
    auto dump = [&] {
        DatabasePtr d = Database::open(out, false, true);
        std::string s;
        for (auto rs = d->openRecordset("SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA ORDER BY 1");
             !rs.eof(); rs.moveNext())
            s += rs.field(0).text + "=" + rs.field(1).text + "/" + rs.field(2).text + ";";
        for (auto rs = d->openRecordset("SELECT X FROM OTRA"); !rs.eof(); rs.moveNext())
            s += rs.field(0).text + ";";
        return s;
    };
    // The old file's rows stand for the keys both have; "09" is gone, "03" is new.
    EXPECT_EQ(dump(), "01=REC/REC;02=NUEVA/BERRIA;03=ANT/ANT;v2;");
    // A failing script, no script at all (a usage error), and scripts that make no kept
    // table: each refused, the old file as it was.
    std::string bad = write("20_bad.sql", "INSERT INTO NADA VALUES (1);\n");
    std::string otra = write("30_otra.sql", "CREATE TABLE OTRA (X TEXT);\n");
    struct Caso {
        const char* nombre;
        std::string orden;
        int salida;  // -1: any failure
    };
    // The expected exit codes differ: 2 for a wrong command line and 1 for a build refused because
    // the table to keep is not in the new file. For the failing script just a code other than 0 is
    // required.
    const Caso casos[] = {
        {"a failing script", keep + "'" + v2 + "' '" + bad + "'", -1},
        {"no script", tool + " --keep LISTA '" + out + "'", 2},
        {"no kept table in the new file", tool + " --keep LISTA '" + out + "' '" + otra + "'", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int salida = run(c.orden + quiet);
        if (c.salida < 0)
            EXPECT_NE(salida, 0);
        else
            EXPECT_EQ(salida, c.salida);
        EXPECT_EQ(dump(), "01=REC/REC;02=NUEVA/BERRIA;03=ANT/ANT;v2;");
        // The .part file beside the target must be gone after a refusal too, and not only the old
        // database unchanged.
        EXPECT_FALSE(std::filesystem::exists(out + ".part"));
    }
}

TEST_F(DbTest, NewdbDemoMakesADatabaseAndSettingsThatPointAtIt) {
    std::string folder = binFolder();
    std::string tool = folder + "/kestro_newdb";
    ASSERT_EQ(::access(tool.c_str(), X_OK), 0) << tool;
    std::string quiet = " >/dev/null 2>&1";

    std::string demo = path("demo");
    ASSERT_EQ(run(tool + " --demo '" + demo + "'" + quiet), 0);
    ASSERT_EQ(run(tool + " --demo '" + demo + "'" + quiet), 0) << "a second run replaces it";
    std::ifstream in(demo + "/KESTRO.INI");
    std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The section and its first key are searched as one text with the line break, so their order
    // in the file is checked too.
    EXPECT_NE(ini.find("[PARAMETROS]\nNIF=12345678Z\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("IDIOMA=C\nBASEDATOSESCRITURA=" + demo + "/ESCRITURA.MDB\n"),
              std::string::npos)
        << ini;

    DatabasePtr wr = Database::open(demo + "/ESCRITURA.MDB");
    db::Recordset dec = wr->openRecordset("SELECT NIF, NOMBRE FROM DECLARANTE");
    ASSERT_FALSE(dec.eof());
    EXPECT_EQ(dec.field("NIF").text, "12345678Z");

    // Every column that the local database's design names exists in the write database.
    std::string local = folder + "/ZORP_BDL.MDB";
    ASSERT_EQ(::access(local.c_str(), R_OK), 0) << local;
    DatabasePtr loc = Database::open(local, false, true);
    ASSERT_TRUE(loc->hasTable("SQL_CAMPOS"));
    db::Recordset rs = loc->openRecordset("SELECT TABLA, CAMPO FROM SQL_CAMPOS");
    // Without this, an empty list would skip the loop below and the test would pass with nothing
    // compared.
    ASSERT_FALSE(rs.eof()) << "the design names no column";
    for (; !rs.eof(); rs.moveNext()) {
        std::string table = rs.field(0).text, field = rs.field(1).text;
        ASSERT_TRUE(wr->hasTable(table)) << table;
        std::vector<std::string> fields = wr->tableFields(table);
        // The search compares the exact spelling, unlike hasTable, which ignores case: a column
        // that differs only in case fails here.
        EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end())
            << table << "." << field;
    }

    // Replacing is allowed for --demo, as the second run above showed, but not for a plain new
    // database, whose target may hold real books.
    EXPECT_NE(run(tool + " '" + demo + "/ESCRITURA.MDB'" + quiet), 0)
        << "an empty database never replaces an existing file";
    ASSERT_EQ(run(tool + " '" + path("empty.mdb") + "'" + quiet), 0);
    DatabasePtr empty = Database::open(path("empty.mdb"));
    EXPECT_TRUE(empty->hasTable("lista_nif"));
    // Without --demo the tables are there but no declarant is, whereas the demo file above holds
    // one.
    db::Recordset none = empty->openRecordset("SELECT COUNT(*) FROM DECLARANTE");
    EXPECT_EQ(none.field(0).text, "0");
}

}  // namespace
