// Message catalogue against a real temporary SQLite file built from the repo's schema.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "messages/cls_gestor_mensajes.h"
#include "messages/textos_motor.h"
#include "messages/cls_tabla_mensajes.h"
#include "messages/register.h"
#include "platform/msgbox.h"
#include "platform/registry.h"

namespace fs = std::filesystem;

namespace {

// Checks the catalogue, a single message table, the engine failure texts and the class
// registration. The fixture builds a new database for each test and loads "CON" into both slots,
// so other groups go through the cache. Tests then alter rows over a second connection: an old
// answer shows it came from memory, a new one that the database was read. Recorded message boxes
// are compared too, since many failures show up as a box plus an empty text. Two later tests use
// the built local database instead.
std::string leer(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "PAN" has 600 numbers to overfill the 500-entry cache. MENSAJES_MALOS declares no constraints,
// so it can hold a repeated number and null texts.
const char* kDatos = R"SQL(
INSERT INTO MENSAJES VALUES ('CON', 1, 'Conexión', 'Konexioa');
INSERT INTO MENSAJES VALUES ('CON', 2, '  con blancos  ', '  zuriuneekin ');
INSERT INTO MENSAJES VALUES ('ERR', 5, ' Error cinco ', ' Bost errorea ');
INSERT INTO MENSAJES VALUES ('ERR', 6, '   ', 'sei');
INSERT INTO MENSAJES VALUES ('ERR', 7, NULL, 'zazpi');
INSERT INTO MENSAJES VALUES ('ERR', 1234567, 'grande', 'handia');
INSERT INTO MENSAJES VALUES ('ERR', -5, 'negativo', 'negatiboa');
INSERT INTO MENSAJES VALUES ('OTRO', 1, 'otro uno', 'beste bat');
INSERT INTO MENSAJES
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
    SELECT 'PAN', i, 'cas ' || i, 'eus ' || i FROM n;
CREATE TABLE MENSAJES_MALOS (OBJETO TEXT, CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO MENSAJES_MALOS VALUES ('REP', 1, 'primero', 'lehena');
INSERT INTO MENSAJES_MALOS VALUES ('REP', 1, 'segundo', 'bigarrena');
INSERT INTO MENSAJES_MALOS VALUES ('REP', 2, 'dos', 'bi');
INSERT INTO MENSAJES_MALOS VALUES ('NUL', 1, NULL, 'bat');
INSERT INTO MENSAJES_MALOS VALUES ('NUL', 2, 'dos', 'bi');
)SQL";

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and this counter together give each test a directory of its own, even
        // when several test processes run at once.
        static int n = 0;
        dir = fs::temp_directory_path()
              / ("kestro_messages_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::create_directories(dir);
        path = (dir / "ZORP_BDL.MDB").string();
        auto d = db::Database::create(path);
        d->executeScript(
            leer(std::string(KESTRO_SOURCE_DIR) + "/data/local/00_schema_mensajes.sql"));
        d->executeScript(kDatos);
        d->close();
        ASSERT_TRUE(cat.booInicializar(path, "CON", "CON").toBool());
        // Each test starts with no recorded boxes.
        boxes.clear();
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Changes a stored text through a connection of its own, to see whether the catalogue
    // reads the database again or answers from memory.
    void cambiar(const std::string& grupo, long numero, const std::string& cas) {
        auto d = db::Database::open(path);
        // Both languages get the same new text, so a fresh read can be recognised whichever one is
        // asked for.
        d->execute("UPDATE MENSAJES SET TXT_CAS = ?, TXT_EUS = ? WHERE OBJETO = ? AND CODIGO = ?",
                   db::positional({Variant(cas), Variant(cas), Variant(grupo),
                                   Variant(static_cast<int32_t>(numero))}));
    }
    fs::path dir;
    std::string path;
    clsGestorMensajes cat;
    ui::ScriptedMessageBoxes boxes;
};

TEST_F(MessagesTest, LanguageEGivesBasqueAnythingElseSpanish) {
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    // "EU" gives Spanish because the whole code must equal "E" after trimming and upper-casing.
    const Caso casos[] = {{"e", "Bost errorea"}, {" E ", "Bost errorea"}, {"X", "Error cinco"},
                          {"", "Error cinco"},   {"c", "Error cinco"},    {"EU", "Error cinco"}};
    // " err" normalises to "ERR", which is in neither slot, so these six requests go on demand and
    // leave two cache entries.
    for (const auto& c : casos)
        EXPECT_EQ(cat.strMensaje(" err", 5, c.idioma), c.texto) << c.idioma;
    EXPECT_TRUE(boxes.shown().empty());

    // Both languages are now cached under ERR_000005_E and ERR_000005_C.
    cambiar("ERR", 5, "cambiado");
    EXPECT_EQ(cat.strMensajeInmediato("ERR", 5, "e"), "Bost errorea");
    EXPECT_EQ(cat.strMensajeInmediato("err ", 5, "C"), "Error cinco");
    // On-demand reads keep the language code as given: "X" is an entry of its own.
    EXPECT_EQ(cat.strMensajeInmediato("ERR", 5, "X"), "cambiado");
}

TEST_F(MessagesTest, The501stDistinctMessageEvictsTheFirstCached) {
    ASSERT_EQ(cat.strMensaje("PAN", 1, "C"), "cas 1");
    // Brings the cache to exactly 500 entries, with nothing evicted yet.
    for (long i = 2; i <= 500; ++i)
        ASSERT_EQ(cat.strMensaje("PAN", i, "C"), "cas " + std::to_string(i));
    cambiar("PAN", 1, "nuevo 1");
    cambiar("PAN", 2, "nuevo 2");
    // Reading the first again does not move it.
    EXPECT_EQ(cat.strMensaje("PAN", 1, "C"), "cas 1");
    // The 501st entry pushes out number 1, which the next line therefore reads from the database
    // with its new text.
    EXPECT_EQ(cat.strMensaje("PAN", 501, "C"), "cas 501");
    EXPECT_EQ(cat.strMensaje("PAN", 1, "C"), "nuevo 1");
    // Reading 1 again evicted 2, the oldest left.
    EXPECT_EQ(cat.strMensaje("PAN", 2, "C"), "nuevo 2");
    // Reading 2 again pushed out 3, so this is a database read too; row 3 was not changed and
    // gives the same text.
    EXPECT_EQ(cat.strMensaje("PAN", 3, "C"), "cas 3");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MessagesTest, BlankTextsAreReadAgainAndNothingMissingIsCached) {
    // The stored text is three blanks, which trim to empty and are not cached, so the update below
    // is seen.
    EXPECT_EQ(cat.strMensaje("ERR", 6, "C"), "");
    cambiar("ERR", 6, "ahora sí");
    EXPECT_EQ(cat.strMensaje("ERR", 6, "C"), "ahora sí");

    // A number without a row in an on-demand group gives an empty text and no box, unlike one
    // missing from a group in memory.
    EXPECT_EQ(cat.strMensaje("ERR", 99, "C"), "");
    EXPECT_TRUE(boxes.shown().empty());
    auto d = db::Database::open(path);
    d->execute("INSERT INTO MENSAJES VALUES ('ERR', 99, 'llegó', 'iritsi da')");
    EXPECT_EQ(cat.strMensaje("ERR", 99, "C"), "llegó");
}

TEST_F(MessagesTest, NullTextOnDemandShowsItsBox) {
    EXPECT_EQ(cat.strMensaje("ERR", 7, "C"), "");
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Mensaje Inmediato"});
    // Only the column of the requested language is checked for null, so the null Spanish text does
    // not matter here.
    EXPECT_EQ(cat.strMensaje("ERR", 7, "E"), "zazpi");
}

TEST_F(MessagesTest, TextsAreTrimmedFromMemoryAndOnDemand) {
    EXPECT_EQ(cat.strMensaje("CON", 2, "C"), "con blancos");
    EXPECT_EQ(cat.strMensaje("con", 2, "E"), "zuriuneekin");
    EXPECT_EQ(cat.strMensaje("ERR", 5, "C"), "Error cinco");
    // The direct call does not look at the in-memory groups, so even "CON" is read from the
    // database.
    EXPECT_EQ(cat.strMensajeInmediato("CON", 2, "C"), "con blancos");
}

TEST_F(MessagesTest, LargeAndNegativeNumbers) {
    EXPECT_EQ(cat.strMensaje("ERR", 1234567, "E"), "handia");
    // The sign is part of the cache key, "ERR_-000005_C", which keeps -5 apart from 5.
    EXPECT_EQ(cat.strMensaje("ERR", -5, "C"), "negativo");
    EXPECT_EQ(numeroSeisCifras(5), "000005");
    EXPECT_EQ(numeroSeisCifras(1234567), "1234567");
    EXPECT_EQ(numeroSeisCifras(-5), "-000005");
}

TEST_F(MessagesTest, InMemoryGroupAnswersWithoutTheDatabase) {
    cambiar("CON", 1, "cambiado");
    EXPECT_EQ(cat.strMensaje("CON", 1, "C"), "Conexión");

    // A number missing from an in-memory group is reported at every request.
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(cat.strMensaje("CON", 7, "c"), "");
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Mensaje");
    EXPECT_EQ(boxes.shown()[0].style, ui::OKOnly | ui::Exclamation);
    // The request said "c"; the catalogue had folded it to "C" before asking the table.
    EXPECT_EQ(boxes.shown()[0].text,
              "No se encuentra el mensaje número '7':'C' en la tabla 'CON'");
}

TEST_F(MessagesTest, LoadingTheLocalGroup) {
    EXPECT_FALSE(cat.booCargarTablaMensajes("  "));
    // The local group's own name reads nothing.
    cambiar("CON", 1, "cambiado");
    EXPECT_TRUE(cat.booCargarTablaMensajes(" con "));
    // Replaces "CON" in the local slot, while the global slot keeps its own copy.
    ASSERT_TRUE(cat.booCargarTablaMensajes("otro"));
    EXPECT_EQ(cat.strMensaje("OTRO", 1, "E"), "beste bat");
    // "CON" is still answered by the global slot, as loaded at initialisation.
    EXPECT_EQ(cat.strMensaje("CON", 1, "C"), "Conexión");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MessagesTest, BadGroupsFailTheirLoad) {
    // The table name is put into the SQL at each query, so the change takes effect at the next
    // load.
    cat.strTabla = "MENSAJES_MALOS";
    // A repeated number: two boxes, the first row's texts kept.
    EXPECT_FALSE(cat.booCargarTablaMensajes("REP"));
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Agregar Mensaje", "Agregar Mensaje"}));
    EXPECT_EQ(cat.strMensaje("REP", 1, "C"), "primero");
    // The load went on after the repeated row, although its result was false.
    EXPECT_EQ(cat.strMensaje("REP", 2, "E"), "bi");

    boxes.clear();
    EXPECT_FALSE(cat.booCargarTablaMensajes("NUL"));
    // One box for the whole row: the null Spanish text raises before either language is added.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Cargar Tabla"});
    EXPECT_EQ(cat.strMensaje("NUL", 2, "C"), "dos");

    boxes.clear();
    // "CON" has no rows in this table and still loads as an empty group; the repeated number in
    // "REP" makes the call fail.
    EXPECT_FALSE(cat.booInicializar(path, "CON", "REP").toBool());
}

TEST_F(MessagesTest, FailedConnectionLeavesNoDatabase) {
    // Puts this text in the cache before the connection is lost.
    EXPECT_EQ(cat.strMensaje("ERR", 5, "C"), "Error cinco");
    EXPECT_FALSE(cat.booInicializar((dir / "NO_EXISTE.MDB").string(), "CON", "CON").toBool());
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Conectar Servidor de Mensajes"});
    boxes.clear();
    // The cache was not emptied; anything else fails with its box.
    EXPECT_EQ(cat.strMensaje("ERR", 5, "C"), "Error cinco");
    // Not cached, so it needs the database, whose old connection was closed before the failed
    // open.
    EXPECT_EQ(cat.strMensaje("PAN", 1, "C"), "");
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Mensaje Inmediato"});
}

TEST(MessagesNoDatabaseTest, BeforeInitialisation) {
    ui::ScriptedMessageBoxes boxes;
    clsGestorMensajes cat;
    // Both tables still have empty names, so the empty group matches the global one, which reports
    // the missing number. "ERR" matches neither and fails for want of a database.
    EXPECT_EQ(cat.strMensaje("", 1, "C"), "");
    EXPECT_EQ(cat.strMensaje("ERR", 1, "C"), "");
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Mensaje", "Mensaje Inmediato"}));
    EXPECT_EQ(boxes.shown()[0].text, "No se encuentra el mensaje número '1':'C' en la tabla ''");
}

TEST(TablaMensajesTest, AddLookUpAndReset) {
    ui::ScriptedMessageBoxes boxes;
    clsTablaMensajes t;
    t.strNombre = "G";
    EXPECT_TRUE(t.booAgregarMensaje(12, " hola ", "kaixo"));
    // The table gives back the blanks as stored; trimming is left to the catalogue.
    EXPECT_EQ(t.strMensaje(12, "c"), " hola ");
    EXPECT_EQ(t.strMensaje(12, " e"), "kaixo");
    EXPECT_EQ(t.strMensaje(12, "X"), " hola ");
    // Both languages of number 12 are taken, hence one box for each and the first texts kept.
    EXPECT_FALSE(t.booAgregarMensaje(12, "otra", "beste"));
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Agregar Mensaje", "Agregar Mensaje"}));
    EXPECT_EQ(t.strMensaje(12, "C"), " hola ");
    EXPECT_TRUE(t.Inicializar().isEmpty());
    EXPECT_EQ(t.strNombre, "");
    boxes.clear();
    EXPECT_EQ(t.strMensaje(12, "x"), "");
    // Called directly, the table reports the language as given, "x", though it searched under "C".
    EXPECT_EQ(boxes.shown()[0].text, "No se encuentra el mensaje número '12':'x' en la tabla ''");
}

TEST(MessagesLocalDatabaseTest, TheBuiltLocalDatabaseInitialisesTheCatalogue) {
    // The local database is built beside the binaries.
    const char* env = std::getenv("KESTRO_BIN");
    // KESTRO_BIN names the directory when set; otherwise it is that of the running program, found
    // through the /proc link.
    std::string bin = env ? env : fs::read_symlink("/proc/self/exe").parent_path().string();
    ui::ScriptedMessageBoxes boxes;
    clsGestorMensajes cat;
    Variant r = cat.booInicializar(bin + "/ZORP_BDL.MDB", "CON", "CON");
    EXPECT_EQ(r.type(), VarType::Boolean);
    EXPECT_TRUE(r.toBool());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(MessagesLocalDatabaseTest, EngineFailureTextsByLanguageAndNumber) {
    const char* env = std::getenv("KESTRO_BIN");
    std::string bin = env ? env : fs::read_symlink("/proc/self/exe").parent_path().string();
    auto local = db::Database::open(bin + "/ZORP_BDL.MDB", false, true);
    auto cas = textosFalloMotor(local, "C");
    auto eus = textosFalloMotor(local, " e ");
    const long conocidos[] = {db::ErrDiskFull, db::ErrLocked, db::ErrReadOnly, db::ErrNotDatabase,
                              db::ErrDiskIo};
    for (long n : conocidos) {
        EXPECT_FALSE(cas(n).empty()) << n;
        EXPECT_FALSE(eus(n).empty()) << n;
        // Differing texts show that " e " really selected the other language.
        EXPECT_NE(cas(n), eus(n)) << n;
    }
    EXPECT_EQ(cas(db::ErrReadOnly),
              "La base de datos es de solo lectura: no se pueden guardar "
              "datos en ella. Compruebe los permisos del fichero.");
    EXPECT_EQ(cas(db::ErrGeneric), "") << "an unknown failure keeps the engine's text";
    EXPECT_EQ(cas(20), "") << "another group's number is not the engine's";
    local->close();
    // Once the database is closed the lookup gives an empty text instead of failing, and it does
    // so again after the test drops its pointer.
    EXPECT_EQ(cas(db::ErrReadOnly), "");
    local.reset();
    EXPECT_EQ(eus(db::ErrReadOnly), "");
}

TEST(MessagesRegistryTest, CreatableByClassIdentifier) {
    registerKestroMensajes();
    // The second call must pass without registering the classes again.
    registerKestroMensajes();
    auto g = registry::createAs<clsGestorMensajes>("1ADD124F-2CB5-4725-9DCC-38E7CD06C38A");
    EXPECT_EQ(g->strTabla, "MENSAJES");
    EXPECT_EQ(g->strCampoObjeto, "OBJETO");
    // The identifier is accepted in braces here, although the class declares it without them.
    auto t = registry::createAs<clsTablaMensajes>("{5D3FB38A-696C-478E-969E-FC7337A85393}");
    EXPECT_EQ(t->strNombre, "");
}

}  // namespace
