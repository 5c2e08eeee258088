// Storage interface against real temporary SQLite files: opening, execution, reads, stored
// queries, code lists and the design check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "platform/registry.h"
#include "storage/bfg_modulos.h"
#include "storage/cls_interfaz_almac_dao36.h"
#include "storage/cls_sgbd.h"
#include "storage/register.h"

namespace fs = std::filesystem;

namespace {

// Exercises the storage interface on real SQLite files built from one schema script inside a
// temporary folder. Tests compare the value returned, the collections filled and the message boxes
// recorded, since a failure is reported through all three. The main fixture creates the database
// and connects before each test, and a derived one adds stored queries. What a write left behind
// is counted through a second connection, which sees what reached the file. Amounts in the script
// are whole ten-thousandths, so 125000 reads back as 12.5.
const char* kEsquema = R"SQL(
CREATE TABLE CLIENTES (
    ID     INTEGER NOT NULL PRIMARY KEY,
    NIF    TEXT COLLATE NOCASE NOT NULL UNIQUE,
    NOMBRE TEXT COLLATE NOCASE,
    IMPORTE CURRENCY
);
INSERT INTO CLIENTES VALUES (1, '11111111H', '  Ana  ', 125000);
INSERT INTO CLIENTES VALUES (2, '22222222J', NULL, NULL);
INSERT INTO CLIENTES VALUES (3, '33333333P', 'Luis', -2500);
CREATE TABLE LISTA_SERIES (CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT COLLATE NOCASE,
                           TXT_EUS TEXT COLLATE NOCASE);
INSERT INTO LISTA_SERIES VALUES ('02', 'Rectificativas ', ' Zuzentzaileak');
INSERT INTO LISTA_SERIES VALUES (' a1', 'Serie A', 'A seriea');
INSERT INTO LISTA_SERIES VALUES ('01', 'General', NULL);
CREATE TABLE LISTA_REPETIDA (CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO LISTA_REPETIDA VALUES ('x', 'uno', 'bat');
INSERT INTO LISTA_REPETIDA VALUES (' X', 'dos', 'bi');
CREATE TABLE LISTA_VACIA (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT);
CREATE TABLE NUMEROS (N INTEGER NOT NULL PRIMARY KEY);
INSERT INTO NUMEROS VALUES (1);
INSERT INTO NUMEROS VALUES (2);
INSERT INTO NUMEROS VALUES (3);
INSERT INTO NUMEROS VALUES (4);
INSERT INTO NUMEROS VALUES (5);
)SQL";

// A folder of its own for each test, removed at the end.
class TempFolder {
public:
    TempFolder() {
        // The counter separates folders within one process and the process number separates test
        // programs running at once.
        static int n = 0;
        path_ = fs::temp_directory_path()
                / ("kestro_storage_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code remove_all reports a failed removal instead of throwing, which from a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Creates the file, runs the script and closes it again, so the caller gets a path that no handle
// of this helper still holds open.
std::string makeDatabase(const TempFolder& dir, const std::string& name,
                         const std::string& script) {
    std::string path = dir.file(name);
    auto d = db::Database::create(path);
    d->executeScript(script);
    d->close();
    return path;
}

// Builds an unkeyed list of texts, the shape used for field, table and order lists. No items gives
// an empty collection, not a null pointer.
CollectionPtr nombres(std::initializer_list<const char*> items) {
    auto c = Collection::create();
    for (const char* i : items) c->Add(Variant(i));
    return c;
}

// One parameter of a stored query: its name under PARAMETRO and its value under VALOR. The value
// stays a Variant, so a test can pass a number or a text.
CollectionPtr parametro(const std::string& nombre, const Variant& valor) {
    auto c = Collection::create();
    c->Add(Variant(nombre), "PARAMETRO");
    c->Add(valor, "VALOR");
    return c;
}

// One entry of the design to check. The field names form a collection of their own, nested under
// CAMPOS.
CollectionPtr itemDiseno(const std::string& tabla, std::initializer_list<const char*> campos) {
    auto c = Collection::create();
    c->Add(Variant(tabla), "TABLA");
    c->Add(Variant(nombres(campos)), "CAMPOS");
    return c;
}

// Reads one row by position, so it serves keyed and unkeyed rows alike. Row numbers start at 1 but
// the vector at 0: fila(rows, 1)[0] is the first column of the first row.
std::vector<std::string> fila(const Collection& rows, long i) {
    std::vector<std::string> out;
    CollectionPtr r = rows.collectionAt(i);
    for (long k = 1; k <= r->Count(); ++k) out.push_back(r->textAt(k));
    return out;
}

// Opens a connection of its own, so it counts what was committed to the file and not what the
// tested connection may still hold. The statement must return a number in its first column, or
// std::stol throws.
long contar(const std::string& path, const std::string& sql) {
    auto d = db::Database::open(path);
    auto rs = d->openRecordset(sql);
    return std::stol(rs.field(0).text);
}

// Gives each test its own file, connection and message-box recorder, so that rows written or boxes
// shown by one test cannot reach the next.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = makeDatabase(dir, "ESCRITURA.MDB", kEsquema);
        // A fatal failure here makes GoogleTest skip the test body, which would otherwise work on
        // a database that is not open.
        ASSERT_TRUE(bd.booConectar(path, false, false));
        boxes.clear();
    }
    // Declared first and therefore destroyed last: the connection is gone before the folder is
    // removed.
    TempFolder dir;
    std::string path;
    clsInterfazAlmacDAO36 bd;
    ui::ScriptedMessageBoxes boxes;
};

// ---- opening ---------------------------------------------------------------------------

struct FalloApertura {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* caso;
    int tipo;  // 0 missing, 1 empty path, 2 not a database, 3 a file that cannot be written
};

// Not built on StorageTest, whose set-up insists on a successful opening.
class OpenFailureTest : public ::testing::TestWithParam<FalloApertura> {};

TEST_P(OpenFailureTest, SharedOpeningOffersRetryAndCancelExclusiveIsSilent) {
    TempFolder dir;
    std::string path;
    switch (GetParam().tipo) {
    case 0: path = dir.file("NO_EXISTE.MDB"); break;
    case 1: path = ""; break;
    case 3:
        path = makeDatabase(dir, "SOLO_LECTURA.MDB", kEsquema);
        // The content is a good database; only the permission to write is taken away, so the
        // failure comes from asking for a writable opening.
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
        break;
    default: {
        path = dir.file("TEXTO.MDB");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the opening is tried.
        std::ofstream(path) << "esto no es una base de datos, sino un texto cualquiera\n";
    }
    }
    ui::ScriptedMessageBoxes boxes;
    clsInterfazAlmacDAO36 bd;

    // Retry once, then Cancel: the box comes twice and the opening fails.
    boxes.answer(ui::Retry);
    boxes.answer(ui::Cancel);
    EXPECT_FALSE(bd.booConectar(path, false, false));
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& b : boxes.shown()) {
        EXPECT_EQ(b.title, "Base de Datos");
        EXPECT_EQ(b.style, ui::RetryCancel | ui::Exclamation);
        EXPECT_FALSE(b.text.empty());
    }
    // A failed opening must leave no half-open database behind in the member.
    EXPECT_EQ(bd.Dtb, nullptr);

    boxes.clear();
    // The second argument asks for exclusive use. The same fault then gives only the false result,
    // with no box and no chance to retry.
    EXPECT_FALSE(bd.booConectar(path, true, false));
    EXPECT_TRUE(boxes.shown().empty());

    // Without a database every operation fails in its own way, without crashing.
    Collection rows, diseno, p;
    diseno.Add(Variant(itemDiseno("CLIENTES", {})));
    EXPECT_FALSE(bd.booEjecutarSQL("DELETE FROM CLIENTES", false, false));
    EXPECT_FALSE(bd.booRecuperarDatosSQL("SELECT 1", rows));
    EXPECT_FALSE(bd.booObtenerDatosQuery("Q", p, rows));
    EXPECT_FALSE(bd.booValidarDiseñoBaseDatos(diseno).toBool());
}

// The case name ends the full test name, as in
// Casos/OpenFailureTest.SharedOpeningOffersRetryAndCancelExclusiveIsSilent/missing, so one case
// can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Casos, OpenFailureTest,
                         ::testing::Values(FalloApertura{"missing", 0}, FalloApertura{"empty", 1},
                                           FalloApertura{"notdb", 2},
                                           FalloApertura{"readonly", 3}),
                         [](const auto& info) { return std::string(info.param.caso); });

// Answers Retry after making the missing file reachable.
class CreaAlReintentar : public ui::MessageBoxService {
public:
    CreaAlReintentar(std::string origen, std::string destino)
        : origen_(std::move(origen)), destino_(std::move(destino)) {
        // Takes over as the message-box service for its own lifetime and keeps the previous one,
        // which the destructor puts back. Such objects must therefore end in the reverse order of
        // their creation.
        previo_ = ui::setMessageBoxService(this);
    }
    ~CreaAlReintentar() override { ui::setMessageBoxService(previo_); }
    ui::Answer show(const std::string&, int, const std::string& title) override {
        titulos.push_back(title);
        // copy_file throws when the target already exists, so a second box would end the test with
        // an error instead of retrying for ever.
        fs::copy_file(origen_, destino_);
        return ui::Retry;
    }
    std::vector<std::string> titulos;

private:
    std::string origen_, destino_;
    // Only borrowed, to be restored; this class does not delete it.
    ui::MessageBoxService* previo_;
};

TEST(OpenRetryTest, RetryOnceTheFileIsReachableSucceeds) {
    TempFolder dir;
    std::string origen = makeDatabase(dir, "ORIGEN.MDB", kEsquema);
    std::string destino = dir.file("DESTINO.MDB");
    // The target does not exist yet. The first attempt fails and shows a box, the service copies
    // the file and answers Retry, and the second attempt finds it.
    CreaAlReintentar servicio(origen, destino);
    clsInterfazAlmacDAO36 bd;
    EXPECT_TRUE(bd.booConectar(destino, false, false));
    // One title means one box: the attempt after the copy succeeded at once.
    EXPECT_EQ(servicio.titulos, std::vector<std::string>{"Base de Datos"});
    Collection rows;
    EXPECT_TRUE(bd.booRecuperarDatosSQL("SELECT ID FROM CLIENTES", rows));
    EXPECT_EQ(rows.Count(), 3);
}

TEST_F(StorageTest, ConnectingAgainClosesTheOldDatabase) {
    std::string otra = makeDatabase(dir, "OTRA.MDB", "CREATE TABLE SOLO (X TEXT);");
    // Keeps a handle on the first database, because bd.Dtb will point to the second one and the
    // first could no longer be asked whether it was closed.
    auto vieja = bd.Dtb;
    ASSERT_TRUE(bd.booConectar(otra, false, false));
    EXPECT_FALSE(vieja->isOpen());
    EXPECT_TRUE(bd.Dtb->hasTable("SOLO"));
    bd.CerrarBD();
    EXPECT_EQ(bd.Dtb, nullptr);
    bd.CerrarBD();  // twice is harmless
}

// ---- executing action statements --------------------------------------------------------

struct CasoDuplicado {
    const char* caso;
    const char* sql;
    // Passed as p_booMensajeError: when false, no failure shows a box, duplicates included.
    bool mensajeError;
    // Passed as p_booMensajeSiDuplicado: it matters only when the general flag is true as well.
    bool mensajeSiDuplicado;
    // True in the table just where both flags are. A true and false pair stays silent, and so does
    // false and true.
    bool cajaEsperada;
};

// Joins the database fixture with the parameter interface, so every case collides with a freshly
// built table.
class DuplicateKeyTest : public StorageTest,
                         public ::testing::WithParamInterface<CasoDuplicado> {};

TEST_P(DuplicateKeyTest, DuplicateIsDetectedAndBoxedOnlyWhenAsked) {
    const auto& c = GetParam();
    EXPECT_FALSE(bd.booEjecutarSQL(c.sql, c.mensajeError, c.mensajeSiDuplicado));
    // The mark is set whether or not a box appears, so a caller that silences duplicates can still
    // tell them from other failures.
    EXPECT_TRUE(bd.booClaveDuplicada());
    if (c.cajaEsperada) {
        ASSERT_EQ(boxes.shown().size(), 1u);
        const auto& b = boxes.shown()[0];
        EXPECT_EQ(b.title, "Error de grabación en Base de Datos ");
        EXPECT_EQ(b.style, ui::OKOnly | ui::Information);
        // rfind limited to position 0 is a starts-with test: the text must open with the engine's
        // number for a duplicate key.
        EXPECT_EQ(b.text.rfind("[3022]:", 0), 0u) << b.text;
        EXPECT_NE(b.text.find(std::string("\r\n\r\n") + c.sql), std::string::npos);
    } else {
        EXPECT_TRUE(boxes.shown().empty());
    }
    // A later successful execution clears the mark.
    EXPECT_TRUE(bd.booEjecutarSQL("UPDATE CLIENTES SET NOMBRE = 'x' WHERE ID = 99", true, true));
    EXPECT_FALSE(bd.booClaveDuplicada());
    EXPECT_EQ(contar(path, "SELECT COUNT(*) FROM CLIENTES"), 3);
}

// ID 1 is taken and the NIF is new, so only the primary key can collide.
const char* kDupPrimaria = "INSERT INTO CLIENTES (ID, NIF) VALUES (1, '99999999R')";
// ID 9 is free, but the NIF differs from client 1's only in the case of its letter. The column
// compares without case, so the unique constraint rejects it.
const char* kDupUnica = "INSERT INTO CLIENTES (ID, NIF) VALUES (9, '11111111h')";

INSTANTIATE_TEST_SUITE_P(
    Casos, DuplicateKeyTest,
    ::testing::Values(CasoDuplicado{"PrimarySilentDup", kDupPrimaria, true, false, false},
                      CasoDuplicado{"PrimaryShown", kDupPrimaria, true, true, true},
                      CasoDuplicado{"PrimaryNoErrors", kDupPrimaria, false, true, false},
                      CasoDuplicado{"UniqueSilentDup", kDupUnica, true, false, false},
                      CasoDuplicado{"UniqueShown", kDupUnica, true, true, true},
                      CasoDuplicado{"UniqueNoErrors", kDupUnica, false, false, false}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(StorageTest, OtherFailuresShowTheEngineDescriptionAndNumber) {
    const std::string sql = "INSERT INTO NO_HAY (X) VALUES (1)";
    EXPECT_FALSE(bd.booEjecutarSQL(sql, true, false));
    // The number of this failure must not pass for a duplicate, or callers would treat a missing
    // table as an existing row.
    EXPECT_FALSE(bd.booClaveDuplicada());
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& t = boxes.shown()[0].text;
    EXPECT_EQ(t.front(), '[');
    // The description of this failure, not only the general text of its number.
    EXPECT_NE(t.find("NO_HAY"), std::string::npos) << t;
    // The message ends with a blank line and the statement. The 4 is the two line breaks of two
    // characters each: the statement has 33 characters, so the last 37 are compared.
    EXPECT_EQ(t.substr(t.size() - sql.size() - 4), "\r\n\r\n" + sql);

    boxes.clear();
    // The duplicate flag alone opens no box for other failures either.
    EXPECT_FALSE(bd.booEjecutarSQL(sql, false, true));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StorageTest, ExecutionThatFailsHalfWayLeavesNothing) {
    struct Caso {
        const char* sql;
        // Must return a single number, which contar reads and compares with esperado.
        const char* comprobacion;
        long esperado;
    };
    const Caso casos[] = {
        // Five new rows go in before the last one collides with an existing key.
        {"INSERT INTO CLIENTES (ID, NIF) SELECT N + 10, 'N' || N FROM NUMEROS "
         "UNION ALL SELECT 1, 'X'",
         "SELECT COUNT(*) FROM CLIENTES", 3},
        // Every row would take the same unique NIF: the first succeeds, the second fails.
        {"UPDATE CLIENTES SET NIF = 'IGUAL'", "SELECT COUNT(*) FROM CLIENTES WHERE NIF = 'IGUAL'",
         0},
        // Three rows are deleted before the fourth raises an overflow.
        {"DELETE FROM NUMEROS WHERE CASE WHEN N < 4 THEN 1 "
         "ELSE abs(-9223372036854775807 - 1) END",
         "SELECT COUNT(*) FROM NUMEROS", 5},
    };
    // The overflow in the last case comes from abs of the lowest 64-bit integer, which has no
    // positive counterpart, so SQLite raises an error while it is already working through the
    // rows.
    for (const auto& c : casos) {
        EXPECT_FALSE(bd.booEjecutarSQL(c.sql, false, false)) << c.sql;
        // Counted after each failure through a second connection: the rows handled before the
        // error must have been undone, not merely left uncommitted.
        EXPECT_EQ(contar(path, c.comprobacion), c.esperado) << c.sql;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StorageTest, ParameterisedExecutionBindsValuesLiterally) {
    // Pasted into the statement, the quote would close the literal and the rest would be read as
    // SQL. As a bound value it is just a name to store.
    const std::string hostil = "O'Brien'); DROP TABLE CLIENTES; --";
    EXPECT_TRUE(bd.booEjecutarSQL(
        "INSERT INTO CLIENTES (ID, NIF, NOMBRE) VALUES (?, ?, ?)",
        db::positional({Variant(int32_t(7)), Variant("77777777B"), Variant(hostil)}), true,
        false));
    // Named values are given without the colon that marks them in the statement. The NIF repeats
    // the one just inserted except for the case of its letter, so this must fail as a duplicate.
    EXPECT_FALSE(bd.booEjecutarSQL("INSERT INTO CLIENTES (ID, NIF) VALUES (:ID, :NIF)",
                                   {{"ID", Variant(int32_t(8))}, {"NIF", Variant("77777777b")}},
                                   true, false));
    EXPECT_TRUE(bd.booClaveDuplicada());
    Collection rows;
    ASSERT_TRUE(bd.booRecuperarDatosSQL("SELECT NOMBRE FROM CLIENTES WHERE ID = ?",
                                        db::positional({Variant(int32_t(7))}), rows));
    ASSERT_EQ(rows.Count(), 1);
    // The text comes back whole. Reads trim outer blanks, and it has none, so the comparison is
    // exact.
    EXPECT_EQ(fila(rows, 1)[0], hostil);
    EXPECT_TRUE(boxes.shown().empty());
}

// ---- reading rows ---------------------------------------------------------------------

TEST_F(StorageTest, StatementReadsAreTrimmedPositionalAndNullIsEmpty) {
    Collection rows;
    // A leftover item that a read must remove first; without the emptying the count below would be
    // 4.
    rows.Add(Variant("antes"));
    ASSERT_TRUE(
        bd.booRecuperarDatosSQL("SELECT ID, NOMBRE, IMPORTE FROM CLIENTES ORDER BY ID", rows));
    ASSERT_EQ(rows.Count(), 3);
    // The stored name '  Ana  ' loses its outer blanks, and 125000 ten-thousandths become 12.5.
    EXPECT_EQ(fila(rows, 1), (std::vector<std::string>{"1", "Ana", "12.5"}));
    // A null becomes an empty text instead of a missing entry, so the later columns keep their
    // positions.
    EXPECT_EQ(fila(rows, 2), (std::vector<std::string>{"2", "", ""}));
    EXPECT_EQ(fila(rows, 3), (std::vector<std::string>{"3", "Luis", "-0.25"}));

    // Finding no rows is a success. The collection still holds three rows here, so the zero also
    // shows that it was emptied.
    ASSERT_TRUE(bd.booRecuperarDatosSQL("SELECT ID FROM CLIENTES WHERE ID > 100", rows));
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StorageTest, ColumnsOfTheSameNameEachGiveTheirOwnValue) {
    Collection rows;
    ASSERT_TRUE(
        bd.booRecuperarDatosSQL("SELECT ID AS X, NIF AS X FROM CLIENTES WHERE ID = 3", rows));
    ASSERT_EQ(rows.Count(), 1);
    // Looking the columns up by name would give the same value twice, since both are called X.
    // Reading by position gives 3 and the NIF.
    EXPECT_EQ(fila(rows, 1), (std::vector<std::string>{"3", "33333333P"}));
}

TEST_F(StorageTest, ReadFailingPartWayKeepsTheRowsBeforeIt) {
    // The third record overflows in the engine while it is being stepped to.
    const std::string sql =
        "SELECT N, CASE WHEN N < 3 THEN ' ' || N || ' ' "
        "ELSE abs(-9223372036854775807 - 1) END AS V FROM NUMEROS ORDER BY N";
    // The same failure is read unkeyed and then keyed by column name; both ways must keep the two
    // good rows.
    for (bool indexar : {false, true}) {
        boxes.clear();
        Collection rows;
        rows.Add(Variant("antes"));
        EXPECT_FALSE(bd.booRecuperarDatosSQL(sql, rows, indexar)) << indexar;
        // Two rows remain: the leftover was removed before reading, and the error at the third
        // record does not discard those already read.
        ASSERT_EQ(rows.Count(), 2) << indexar;
        EXPECT_EQ(fila(rows, 1), (std::vector<std::string>{"1", "1"})) << indexar;
        EXPECT_EQ(fila(rows, 2), (std::vector<std::string>{"2", "2"})) << indexar;
        // Without keys KeyAt gives an empty text; with them the second column carries its alias.
        EXPECT_EQ(rows.collectionAt(2)->KeyAt(2), indexar ? "V" : "") << indexar;
        // The statement could be opened, so the box carries the title of the reading stage and not
        // the one for a statement that cannot be run.
        EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booRecuperarDatos"}) << indexar;
    }
}

TEST_F(StorageTest, IndexedReadKeysByColumnNameAsWell) {
    Collection rows;
    ASSERT_TRUE(
        bd.booRecuperarDatosSQL("SELECT ID, NOMBRE FROM CLIENTES WHERE ID = 1", rows, true));
    CollectionPtr r = rows.collectionAt(1);
    // The column is NOMBRE and the key asked for is in lower case: keys are found without regard
    // to case.
    EXPECT_EQ(r->Item("nombre").toString(), "Ana");
    EXPECT_EQ(r->textAt(1), "1");
}

TEST_F(StorageTest, ReadsRefuseStatementsThatWriteAndChangeNothing) {
    const char* sentencias[] = {
        "DELETE FROM CLIENTES",
        "UPDATE CLIENTES SET NOMBRE = 'x'",
        "INSERT INTO CLIENTES (ID, NIF) VALUES (9, '9') RETURNING ID",
        "DROP TABLE CLIENTES",
    };
    // The INSERT with RETURNING yields a row like a SELECT does, so having result columns is not
    // enough to be accepted: whatever writes must be refused.
    for (const char* sql : sentencias) {
        boxes.clear();
        Collection rows;
        EXPECT_FALSE(bd.booRecuperarDatosSQL(sql, rows)) << sql;
        EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Consulta SQL"}) << sql;
        boxes.clear();
        // The second way of loading rows refuses the same statements, but shows them under a title
        // of its own.
        EXPECT_FALSE(bd.booCargarColeccion(rows, sql, 0)) << sql;
        EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booBAS_CargarColeccion"}) << sql;
    }
    // IS NOT also counts null names. With <> the comparison for client 2, who has no name, would
    // be null and the total 2 even though nothing had changed.
    EXPECT_EQ(contar(path, "SELECT COUNT(*) FROM CLIENTES WHERE NOMBRE IS NOT 'x'"), 3);
}

TEST_F(StorageTest, BadOrEmptyStatementShowsConsultaSql) {
    for (const char* sql : {"", "SELECT NADA FROM NINGUNA"}) {
        boxes.clear();
        Collection rows;
        rows.Add(Variant("antes"));
        EXPECT_FALSE(bd.booRecuperarDatosSQL(sql, rows)) << sql;
        // The old item is gone although the read failed, so a caller cannot mistake earlier rows
        // for the result.
        EXPECT_EQ(rows.Count(), 0);
        EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Consulta SQL"}) << sql;
    }
}

TEST(SgbdTest, SelectIsBuiltWithItsBlanksAsTheyFall) {
    ui::ScriptedMessageBoxes boxes;
    // No database is opened: building the statement uses only the lists and the condition.
    clsSGBD s;
    auto campos = nombres({"CODIGO", "TXT_CAS", "TXT_EUS"});
    auto tablas = nombres({"LISTA_SERIES"});
    auto orden = nombres({"CODIGO"});
    auto ninguno = nombres({});
    // With an order list and no condition, two blanks stay before ORDER BY. The comparison is
    // exact, so a change in spacing shows up here.
    EXPECT_EQ(s.strConstruirSELECT(*campos, *tablas, "", *orden),
              "SELECT DISTINCT [CODIGO],[TXT_CAS],[TXT_EUS] FROM [LISTA_SERIES]  "
              "ORDER BY [CODIGO]");
    // A condition of blanks alone adds no WHERE, and without an order list the statement ends with
    // no trailing blanks.
    EXPECT_EQ(s.strConstruirSELECT(*campos, *tablas, "  ", *ninguno),
              "SELECT DISTINCT [CODIGO],[TXT_CAS],[TXT_EUS] FROM [LISTA_SERIES]");
    // Several tables are joined by commas alone, so linking them is up to the condition. Its
    // question mark stays in place for a value bound later.
    EXPECT_EQ(s.strConstruirSELECT(*campos, *nombres({"A", "B"}), "[X] = ? ", *ninguno),
              "SELECT DISTINCT [CODIGO],[TXT_CAS],[TXT_EUS] FROM [A],[B] WHERE [X] = ?");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StorageTest, MissingRequestedFieldStopsTheRead) {
    // Works on the engine wrapper directly, because this test needs to pass a list of requested
    // names together with a statement.
    clsSGBD s;
    auto campos = nombres({"ID", "FALTA"});
    auto vacia = nombres({});
    Collection rows;
    EXPECT_FALSE(s.booRecuperarDatos_Extendida(bd.Dtb.get(), *campos, *vacia, "", *vacia, rows,
                                               "SELECT ID, NIF FROM CLIENTES", false));
    EXPECT_EQ(rows.Count(), 0);
    // The statement finds three records but shows one box: the first missing name ends the read
    // instead of being reported for each record. The title carries the name.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booObtenerValores 'FALTA'"});

    // With a statement and no field names every column comes back, and the names stay.
    auto sinNombres = nombres({});
    ASSERT_TRUE(s.booRecuperarDatos_Extendida(bd.Dtb.get(), *sinNombres, *vacia, "", *vacia, rows,
                                              "SELECT NIF, ID FROM CLIENTES WHERE ID=2", false));
    EXPECT_EQ(fila(rows, 1), (std::vector<std::string>{"22222222J", "2"}));
    // The empty list given by the caller has been filled with the statement's columns, in the
    // statement's order, so the caller can tell which value is which.
    EXPECT_EQ(sinNombres->Count(), 2);
    EXPECT_EQ(sinNombres->textAt(1), "NIF");
}

TEST_F(StorageTest, ReadByListsBindsItsConditions) {
    // One condition: the column under CAMPO, the kind of comparison under TIPO and the value,
    // always given as text here, under VALOR.
    auto condicion = [](const char* campo, const char* tipo, const char* valor) {
        auto c = Collection::create();
        c->Add(Variant(campo), "CAMPO");
        c->Add(Variant(tipo), "TIPO");
        c->Add(Variant(valor), "VALOR");
        return c;
    };
    struct Caso {
        // Conditions are combined with AND: ID 1 together with the NIF of client 2 matches nobody.
        std::vector<CollectionPtr> condiciones;
        std::vector<std::string> ids;
    };
    // Amounts are given as decimals: 12.5 finds the row stored as 125000, while 125000 finds none.
    // The value containing quotes matches nothing because it is bound, not joined to the text.
    const Caso casos[] = {
        {{}, {"1", "2", "3"}},
        {{condicion("ID", "NUMERICO", "3")}, {"3"}},
        {{condicion("ID", "NUMERICO", "1"), condicion("NIF", "TEXTO", "11111111h")}, {"1"}},
        {{condicion("ID", "NUMERICO", "1"), condicion("NIF", "TEXTO", "22222222J")}, {}},
        {{condicion("NIF", "TEXTO", "x' OR '1'='1")}, {}},
        {{condicion("IMPORTE", "NUMERICO", "12.5")}, {"1"}},
        {{condicion("IMPORTE", "NUMERICO", "-0.25")}, {"3"}},
        {{condicion("IMPORTE", "NUMERICO", "125000")}, {}},
    };
    for (const auto& c : casos) {
        auto campos = nombres({"ID"});
        auto tablas = nombres({"CLIENTES"});
        auto orden = nombres({"ID"});
        Collection opciones, rows;
        for (const auto& o : c.condiciones) opciones.Add(Variant(o));
        ASSERT_TRUE(bd.booRecuperarDatos(*campos, *tablas, opciones, *orden, rows));
        std::vector<std::string> ids;
        for (long i = 1; i <= rows.Count(); ++i) ids.push_back(fila(rows, i)[0]);
        // The order of the identifiers is compared too, which holds because the order list names
        // ID.
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_TRUE(boxes.shown().empty());

    // An item that lacks an entry reads nothing at all.
    auto incompleta = Collection::create();
    // TIPO and VALOR are left out on purpose. Reading without the condition would return every
    // client, so the read must stop instead.
    incompleta->Add(Variant("ID"), "CAMPO");
    Collection opciones, rows;
    opciones.Add(Variant(incompleta));
    auto campos = nombres({"ID"});
    auto tablas = nombres({"CLIENTES"});
    auto orden = nombres({});
    EXPECT_FALSE(bd.booRecuperarDatos(*campos, *tablas, opciones, *orden, rows));
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Construir Where"});
}

// ---- stored queries -------------------------------------------------------------------

class StoredQueryTest : public StorageTest {
protected:
    void SetUp() override {
        // Must come first: it creates the file and opens bd.Dtb, which the saveQuery calls below
        // use.
        StorageTest::SetUp();
        bd.Dtb->saveQuery("POR_NIF",
                          "SELECT ID, NOMBRE, IMPORTE FROM CLIENTES "
                          "WHERE NIF = :P_NIF_DEC AND ID >= :P_EJERCICIO ORDER BY ID");
        // Gives 1 and 2 and overflows at 3. N is the table's integer primary key, so SQLite walks
        // it in order without sorting first, and the good rows come out before the error.
        bd.Dtb->saveQuery("FALLA_A_MEDIAS",
                          "SELECT N, CASE WHEN N < 3 THEN N "
                          "ELSE abs(-9223372036854775807 - 1) END AS V FROM NUMEROS ORDER BY N");
    }
    // Adds the parameters in the opposite order to their use in the query, so a binding by
    // position instead of by name would find nothing.
    Collection parametros(const Variant& nif, const Variant& desde) {
        Collection p;
        p.Add(Variant(parametro("P_EJERCICIO", desde)));
        p.Add(Variant(parametro("P_NIF_DEC", nif)));
        return p;
    }
};

TEST_F(StoredQueryTest, RowsAreKeyedByColumnAndKeepTheirBlanks) {
    Collection p = parametros(Variant("11111111h"), Variant(int32_t(1)));
    Collection resultado;
    resultado.Add(Variant("antes"));
    ASSERT_TRUE(bd.booObtenerDatosQuery("POR_NIF", p, resultado));
    ASSERT_EQ(resultado.Count(), 1);
    CollectionPtr r = resultado.collectionAt(1);
    // Unlike the statement reads, a stored query leaves the outer blanks of a text as stored.
    EXPECT_EQ(r->Item("NOMBRE").toString(), "  Ana  ");
    EXPECT_EQ(r->Item("importe").toString(), "12.5");
    EXPECT_EQ(r->KeyAt(1), "ID");

    // Text and long values: no match leaves an empty result and True.
    Collection q = parametros(Variant("11111111H"), Variant("2"));
    // Client 1 has this NIF, but 1 >= 2 is false. The row of the previous call must also be gone
    // from the result.
    ASSERT_TRUE(bd.booObtenerDatosQuery("POR_NIF", q, resultado));
    EXPECT_EQ(resultado.Count(), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StoredQueryTest, FailuresShowTheirBoxAndGiveNoRows) {
    struct Caso {
        const char* caso;
        const char* consulta;
        std::vector<CollectionPtr> parametros;
    };
    // SQLite treats an unbound parameter as null, which would quietly give no rows. The interface
    // must report it as an error, as it does a parameter the query does not declare.
    const Caso casos[] = {
        {"missing query", "NO_EXISTE", {}},
        {"undeclared parameter",
         "POR_NIF",
         {parametro("P_NIF_DEC", Variant("x")), parametro("P_EJERCICIO", Variant(int32_t(1))),
          parametro("P_OTRO", Variant(int32_t(1)))}},
        {"unbound parameter", "POR_NIF", {parametro("P_NIF_DEC", Variant("11111111H"))}},
        {"fails part-way", "FALLA_A_MEDIAS", {}},
    };
    for (const auto& c : casos) {
        boxes.clear();
        Collection p, resultado;
        for (const auto& i : c.parametros) p.Add(Variant(i));
        resultado.Add(Variant("antes"));
        EXPECT_FALSE(bd.booObtenerDatosQuery(c.consulta, p, resultado)) << c.caso;
        // The last query fails after two good rows, yet none are kept. This differs from the
        // statement read, which leaves the rows before the failure.
        EXPECT_EQ(resultado.Count(), 0) << c.caso;
        EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booObtenerDatosQuery"}) << c.caso;
    }
}

TEST_F(StoredQueryTest, RowsHandedOneAtATimeStopWhenAskedAndFailuresAreShown) {
    bd.Dtb->saveQuery("TODOS", "SELECT N FROM NUMEROS WHERE N <= 2 ORDER BY N");
    Collection p;
    std::vector<std::string> vistos;
    // The key is asked for in lower case and still finds column N in the row handed over.
    ASSERT_TRUE(bd.booRecorrerQuery("TODOS", p, [&](Collection& fila) {
        vistos.push_back(fila.Item("n").toString());
        return true;
    }));
    EXPECT_EQ(vistos, (std::vector<std::string>{"1", "2"}));

    // The reader stops the walk; that is no failure.
    vistos.clear();
    // Returning false after the first row ends the walk, and the call still returns true. A caller
    // that needs to know whether it saw every row must keep track of that itself.
    ASSERT_TRUE(bd.booRecorrerQuery("TODOS", p, [&](Collection& fila) {
        vistos.push_back(fila.Item("N").toString());
        return false;
    }));
    EXPECT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(boxes.shown().empty());

    // A query failing part-way has handed its first rows, then says so once.
    vistos.clear();
    EXPECT_FALSE(bd.booRecorrerQuery("FALLA_A_MEDIAS", p, [&](Collection& fila) {
        vistos.push_back(fila.Item("V").toString());
        return true;
    }));
    // Rows already handed over cannot be taken back, so a caller that acts on each one must be
    // ready for a false result after some have been used.
    EXPECT_EQ(vistos, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"booObtenerDatosQuery"});

    // What the reader raises is the reader's, not the engine's.
    boxes.clear();
    // The exception crosses the walk unchanged and without a box, so the caller can tell its own
    // errors from the engine's, which are shown and become false.
    EXPECT_THROW(
        bd.booRecorrerQuery("TODOS", p, [](Collection&) -> bool { throw VbError(5, "fila"); }),
        VbError);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StoredQueryTest, ARowHandedAgainHoldsOnlyItsOwnTexts) {
    // One row collection serves every record: a long text, a null after it, a shorter one.
    bd.Dtb->saveQuery("CLIENTES_LARGOS",
                      "SELECT ID, CASE ID WHEN 1 THEN NOMBRE || ' con un nombre muy largo' "
                      "ELSE NOMBRE END AS NOMBRE, IMPORTE FROM CLIENTES ORDER BY ID");
    Collection p;
    std::vector<std::vector<std::string>> vistos;
    // Address of the first row handed over, compared with that of each later one to prove that a
    // single collection is reused.
    const Collection* primera = nullptr;
    bool misma = true;
    ASSERT_TRUE(bd.booRecorrerQuery("CLIENTES_LARGOS", p, [&](Collection& fila) {
        if (!primera) primera = &fila;
        misma = misma && primera == &fila;
        // The texts are copied out because the next record overwrites the row; keeping a reference
        // would leave only the last values.
        std::vector<std::string> textos;
        for (long i = 1; i <= fila.Count(); ++i) {
            // Numbers and nulls must arrive as texts too, so a reader need not check the type of
            // each value.
            EXPECT_TRUE(fila.Item(i).isString());
            textos.push_back(fila.Item(i).toString());
        }
        vistos.push_back(textos);
        return true;
    }));
    EXPECT_TRUE(misma);
    // The second row is the critical one: its null name must be empty and not keep the long text
    // of the first. The three blanks after Ana are two stored ones and the one that starts the
    // added text.
    EXPECT_EQ(vistos, (std::vector<std::vector<std::string>>{
                          {"1", "  Ana   con un nombre muy largo", "12.5"},
                          {"2", "", ""},
                          {"3", "Luis", "-0.25"}}));
}

// ---- code lists -----------------------------------------------------------------------

TEST_F(StorageTest, CodeListIsLoadedInCodeOrderWithNormalisedCodes) {
    Collection listas;
    // The list name is given in lower case with a trailing blank and is stored under SERIES, so
    // names are normalised like codes.
    ASSERT_TRUE(bd.booAgregarLista("series ", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO",
                                   "LISTA_SERIES", listas)
                    .toBool());
    ASSERT_TRUE(listas.Exists("SERIES"));
    CollectionPtr lista = listas.Item("SERIES").toCollection();
    ASSERT_EQ(lista->Count(), 3);
    // " a1" sorts first, as stored; its code is upper-cased and trimmed.
    EXPECT_EQ(lista->KeyAt(1), "K_A1");
    CollectionPtr a1 = lista->Item("k_a1").toCollection();
    EXPECT_EQ(a1->Item("CODIGO").toString(), "A1");
    CollectionPtr rect = lista->Item("K_02").toCollection();
    EXPECT_EQ(rect->Item("DES_CAS").toString(), "Rectificativas");
    EXPECT_EQ(rect->Item("DES_EUS").toString(), "Zuzentzaileak");
    // The stored description is null and becomes an empty text, so callers find the entry in every
    // item.
    EXPECT_EQ(lista->Item("K_01").toCollection()->Item("DES_EUS").toString(), "");

    // The same name again fails and leaves the old list.
    EXPECT_FALSE(bd.booAgregarLista("SERIES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO",
                                    "LISTA_VACIA", listas)
                     .toBool());
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Agregar Lista"});
    EXPECT_EQ(listas.Item("SERIES").toCollection()->Count(), 3);
}

TEST_F(StorageTest, CodeListEdgeCases) {
    struct Caso {
        const char* tabla;
        // When true, codes are read as numbers before the key is made.
        bool numerico;
        bool resultado;
        std::vector<std::string> claves;
        std::vector<std::string> titulos;
    };
    // In LISTA_REPETIDA 'x' and ' X' both normalise to X, so their keys collide and no list is
    // added. An empty table gives an empty list. As numbers, ' a1', '01' and '02' become 0, 1 and
    // 2.
    const Caso casos[] = {
        {"LISTA_REPETIDA", false, false, {}, {"Crear Lista"}},
        {"LISTA_VACIA", false, true, {}, {}},
        {"LISTA_SERIES", true, true, {"K_0", "K_1", "K_2"}, {}},
    };
    for (const auto& c : casos) {
        boxes.clear();
        Collection listas;
        EXPECT_EQ(bd.booAgregarLista("L", "CODIGO", c.numerico, "TXT_CAS", "TXT_EUS", "CODIGO",
                                     c.tabla, listas)
                      .toBool(),
                  c.resultado)
            << c.tabla;
        EXPECT_EQ(boxes.titles(), c.titulos) << c.tabla;
        EXPECT_EQ(listas.Exists("L"), c.resultado) << c.tabla;
        // A failed load adds no list, so there are no keys left to compare.
        if (!c.resultado) continue;
        std::vector<std::string> claves;
        CollectionPtr lista = listas.Item("L").toCollection();
        for (long i = 1; i <= lista->Count(); ++i) claves.push_back(lista->KeyAt(i));
        EXPECT_EQ(claves, c.claves) << c.tabla;
    }
}

TEST_F(StorageTest, DaysOfPeriodsTakeTheColumnsTheCallerNames) {
    ASSERT_TRUE(bd.booEjecutarSQL(
        "CREATE TABLE LISTA_PERIODOS (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT, DIAS TEXT)", false,
        false));
    ASSERT_TRUE(
        bd.booEjecutarSQL("INSERT INTO LISTA_PERIODOS VALUES ('02','Febrero',"
                          "'Otsaila','28')",
                          false, false));
    Collection listas;
    ASSERT_TRUE(bd.booAgregarLista("DIAS_PERIODOS", "CODIGO", false, "DIAS", "TXT_CAS", "CODIGO",
                                   "LISTA_PERIODOS", listas)
                    .toBool());
    CollectionPtr item = listas.Item("DIAS_PERIODOS").toCollection()->collectionAt(1);
    // DES_CAS and DES_EUS are just the places for the two columns named in the call: here the
    // first holds a number of days and the second the Spanish name.
    EXPECT_EQ(item->Item("DES_CAS").toString(), "28");
    EXPECT_EQ(item->Item("DES_EUS").toString(), "Febrero");
}

// ---- loading keyed by upper-case names --------------------------------------------------

TEST_F(StorageTest, CargarColeccionLimitsRowsAndKeysByUpperCaseNames) {
    struct Caso {
        long maximo;
        long filas;
    };
    // Zero and negative limits mean no limit, and a limit above the five rows available gives them
    // all.
    for (const auto& c : {Caso{2, 2}, Caso{0, 5}, Caso{-1, 5}, Caso{9, 5}}) {
        Collection col;
        col.Add(Variant("antes"));
        ASSERT_TRUE(bd.booCargarColeccion(col, "SELECT N AS numero, '  x ' AS Texto FROM NUMEROS",
                                          c.maximo));
        ASSERT_EQ(col.Count(), c.filas);
        CollectionPtr r = col.collectionAt(1);
        // The alias was written in lower case, so the key shows that names are turned to upper
        // case when the rows are loaded.
        EXPECT_EQ(r->KeyAt(1), "NUMERO");
        EXPECT_EQ(r->KeyAt(2), "TEXTO");
        // This load keeps the blanks around a text, unlike booRecuperarDatosSQL.
        EXPECT_EQ(r->Item("TEXTO").toString(), "  x ");
    }
    Collection col;
    // Both aliases become A, so the second key collides in each of the five rows. Every row is
    // still added, each shows its own box, and the call returns false.
    EXPECT_FALSE(bd.booCargarColeccion(col, "SELECT N AS a, N AS A FROM NUMEROS", 0));
    EXPECT_EQ(col.Count(), 5);
    EXPECT_EQ(boxes.titles().size(), 5u);
    EXPECT_EQ(boxes.titles()[0], "booBAS_CargarColeccion");
    VaciarColeccion(&col);
    EXPECT_EQ(col.Count(), 0);
    // A null pointer is accepted and nothing happens.
    VaciarColeccion(nullptr);
}

// ---- design check ---------------------------------------------------------------------

TEST_F(StorageTest, DesignCheck) {
    bd.Dtb->saveQuery("TOTALES",
                      "SELECT NIF, CURRENCY(SUM(IMPORTE)) AS TOTAL FROM CLIENTES "
                      "GROUP BY NIF");
    // A stored query of the same name as a table is hidden by the table.
    bd.Dtb->saveQuery("NUMEROS", "SELECT 1 AS OTRO");
    struct Caso {
        const char* caso;
        std::vector<CollectionPtr> items;
        bool valido;
        std::string texto;
        // Entries are taken off the design as they are checked, the failing one included. With
        // three entries and the second missing, one remains, so a caller must not expect to use
        // the collection again.
        long restantes;
    };
    // Field names match without case and in any order. The message tells a table from a query, and
    // the last case shows that a table is looked up before a query of the same name.
    const Caso casos[] = {
        {"all found",
         {itemDiseno("CLIENTES", {"id", "NIF"}), itemDiseno("TOTALES", {"TOTAL", "NIF"}),
          itemDiseno("NUMEROS", {"N"})},
         true,
         "",
         0},
        {"missing table",
         {itemDiseno("CLIENTES", {"ID"}), itemDiseno("FALTA", {"X"}), itemDiseno("NUMEROS", {})},
         false,
         "No existe la tabla ni la consulta 'FALTA' en la base de datos.",
         1},
        {"missing table field",
         {itemDiseno("CLIENTES", {"ID", "FALTA", "NIF"}), itemDiseno("NUMEROS", {"N"})},
         false,
         "No existe el campo 'FALTA' en la Tabla 'CLIENTES' de la base de datos.",
         1},
        {"missing query field",
         {itemDiseno("TOTALES", {"TOTAL", "CUOTA"})},
         false,
         "No existe el campo 'CUOTA' en la consulta 'TOTALES' de la base de datos.",
         0},
        {"table wins over query",
         {itemDiseno("NUMEROS", {"OTRO"})},
         false,
         "No existe el campo 'OTRO' en la Tabla 'NUMEROS' de la base de datos.",
         0},
    };
    for (const auto& c : casos) {
        boxes.clear();
        Collection diseno;
        for (const auto& i : c.items) diseno.Add(Variant(i));
        Variant r = bd.booValidarDiseñoBaseDatos(diseno);
        // The result is a Variant, so its type is checked apart from its value.
        ASSERT_EQ(r.type(), VarType::Boolean) << c.caso;
        EXPECT_EQ(r.toBool(), c.valido) << c.caso;
        EXPECT_EQ(diseno.Count(), c.restantes) << c.caso;
        if (c.valido) {
            EXPECT_TRUE(boxes.shown().empty()) << c.caso;
        } else {
            // The check stops at the first mismatch, so a design with several would still show one
            // box.
            ASSERT_EQ(boxes.shown().size(), 1u) << c.caso;
            EXPECT_EQ(boxes.shown()[0].text, c.texto);
            EXPECT_EQ(boxes.shown()[0].title, "Comprobación del diseño de la Base de Datos");
            EXPECT_EQ(boxes.shown()[0].style, ui::OKOnly | ui::Information);
        }
    }
}

TEST(LocalDatabaseTest, StartUpCodeListsLoadFromTheBuiltLocalDatabase) {
    // The local database is built beside the binaries.
    const char* env = std::getenv("KESTRO_BIN");
    // Without the variable, the folder of the running test program is used, found through the
    // Linux link to the current executable.
    std::string bin = env ? env : fs::read_symlink("/proc/self/exe").parent_path().string();
    ui::ScriptedMessageBoxes boxes;
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(bin + "/ZORP_BDL.MDB", false, true));
    struct Lista {
        const char* nombre;
        const char* cas;
        const char* eus;
        const char* tabla;
    };
    // PERIODOS and DIAS_PERIODOS read the same table through different description columns, so
    // both need a name of their own in the collection.
    const Lista listas[] = {{"PERIODOS", "TXT_CAS", "TXT_EUS", "LISTA_PERIODOS"},
                            {"DIAS_PERIODOS", "DIAS", "TXT_CAS", "LISTA_PERIODOS"},
                            {"SERIES", "TXT_CAS", "TXT_EUS", "LISTA_SERIES"},
                            {"TRIMESTRES", "TXT_CAS", "TXT_EUS", "LISTA_TRIMESTRES"}};
    Collection colListas;
    // The check inside does not stop the test, so one run reports every list that fails to load.
    for (const auto& l : listas)
        EXPECT_TRUE(bd.booAgregarLista(l.nombre, "CODIGO", false, l.cas, l.eus, "CODIGO", l.tabla,
                                       colListas)
                        .toBool())
            << l.nombre;
    EXPECT_EQ(colListas.Count(), 4);
    EXPECT_TRUE(boxes.shown().empty());
}

// ---- registration ---------------------------------------------------------------------

TEST(StorageRegistryTest, CreatableByClassIdentifier) {
    registerKestroBaseDatos();
    // The second call must be harmless, since several users of the library may each register it.
    registerKestroBaseDatos();
    // The identifier is written out instead of taken from the class, so changing the constant,
    // which would break those who create the object by it, fails here.
    auto o = registry::createAs<clsInterfazAlmacDAO36>("{BA69EBDA-5059-419E-8797-2189A928BEC0}");
    ASSERT_NE(o, nullptr);
    // The created object must also offer the reading interface, not just its own class.
    EXPECT_NE(dynamic_cast<IRecuperarDatos*>(o.get()), nullptr);
    EXPECT_EQ(o->Dtb, nullptr);
}

}  // namespace
