// Loading the record types from a real SQLite file built from the repository's SQL text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "objects/gestor_objetos.h"
#include "objects/tests/fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// Reads by lists, as the storage interface does: SELECT DISTINCT with no condition, rows of
// trimmed texts in field order.
class AlmacenSQLite : public IRecuperarDatos {
public:
    // Holds its own reference to the database, so the base stays open as long as this reader
    // exists.
    explicit AlmacenSQLite(db::DatabasePtr base) : base_(std::move(base)) {}

    bool booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas, Collection& p_Opciones,
                           Collection& p_CamposOrdenacion, Collection& p_Datos) override {
        // Emptied before anything can fail, so a refused read never leaves rows of an earlier one
        // behind.
        p_Datos.Clear();
        if (p_Opciones.Count() != 0) return false;  // the loader never sends conditions
        // Fields A and B of table T ordered by A give SELECT DISTINCT [A], [B] FROM [T] ORDER BY
        // [A].
        std::string sql = "SELECT DISTINCT " + lista(p_Campos) + " FROM " + lista(p_Tablas);
        if (p_CamposOrdenacion.Count() > 0) sql += " ORDER BY " + lista(p_CamposOrdenacion);
        auto rs = base_->openRecordset(sql);
        for (; !rs.eof(); rs.moveNext()) {
            auto fila = Collection::create();
            // Values are added without a key, so a field can be found only by its position, which
            // follows the order of p_Campos.
            for (int i = 0; i < rs.fieldCount(); ++i) fila->Add(text::trim(rs.field(i).text));
            p_Datos.Add(fila);
        }
        return true;
    }

private:
    // Joins names into a bracketed list: A and B give "[A], [B]", and an empty collection gives an
    // empty text.
    static std::string lista(const Collection& nombres) {
        std::string out;
        for (const auto& n : nombres) {
            std::string s = n.toString();
            // A closing bracket would end the quoted name early and turn the rest into SQL, so
            // such a name raises an error.
            if (s.find(']') != std::string::npos) throw std::runtime_error("bad identifier");
            out += (out.empty() ? "[" : ", [") + s + "]";
        }
        return out;
    }
    db::DatabasePtr base_;
};

// Reads a whole file into one text. A file that cannot be opened gives an empty text, not an
// error.
std::string leer(const std::string& ruta) {
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> nombres(const Collection& c) {
    std::vector<std::string> out;
    for (const auto& v : c) out.push_back(v.toString());
    return out;
}

// Gives each test its own folder and a fresh database, so nothing a test writes reaches another.
class CargaSQLite : public ::testing::Test {
protected:
    std::string carpeta;
    db::DatabasePtr base;

    void SetUp() override {
        // mkdtemp writes the final name into this buffer, so it must be a writable array and end
        // in six X characters.
        char plantilla[] = "/tmp/objetos_XXXXXX";
        carpeta = mkdtemp(plantilla);
        base = db::Database::create(carpeta + "/LOCAL.MDB");
        std::string datos = std::string(KESTRO_SOURCE_DIR) + "/data/local/";
        // The schema script goes first, since the second script fills the table that it creates.
        base->executeScript(leer(datos + "00_schema_objetos.sql"));
        base->executeScript(leer(datos + "20_objetos_declarante.sql"));
    }
    void TearDown() override {
        // The fixture lets go of the database before its folder is deleted.
        base.reset();
        std::filesystem::remove_all(carpeta);
    }
};

TEST_F(CargaSQLite, TableHasTheTwentyTwoColumnsInOrder) {
    // Compares order as well as names, because rows are read by position.
    EXPECT_EQ(base->tableFields("OBJETOS"), columnasObjetos());
}

TEST_F(CargaSQLite, LoadsTheSelectionRecordTypes) {
    ui::ScriptedMessageBoxes boxes;
    clsgestorObjetos gestor;
    AlmacenSQLite almacen(base);
    ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(gestor.Objetos->KeyAt(1), "DECLARANTE");
    EXPECT_EQ(gestor.Objetos->KeyAt(2), "SELECCION_FACTURAS");

    auto l = nueva();
    gestor.ObtenerListaPropiedades("DECLARANTE", *l);
    EXPECT_EQ(nombres(*l),
              (std::vector<std::string>{"NIF", "NOMBRE", "SIT_TRIB_RES", "SIT_TRIB_SIMP"}));
    // The list still holds the DECLARANTE names, so the exact comparison below also shows that the
    // call replaces the contents.
    gestor.ObtenerListaPropiedades("SELECCION_FACTURAS", *l);
    EXPECT_EQ(nombres(*l), (std::vector<std::string>{
                               "MARCA_EMITIDAS", "MARCA_RECIBIDAS", "MARCA_RECTIFICADAS",
                               "EJERCICIO", "PERIODO_DESDE", "PERIODO_HASTA", "DESC_PERIODO_DESDE",
                               "DESC_PERIODO_HASTA", "SERIE_DESDE", "SERIE_HASTA"}));

    // The selection window's use: a new choice, written and read back through the manager.
    auto datos = nueva();
    auto seleccion = nueva();
    ASSERT_TRUE(gestor.booCrearObjeto("SELECCION_FACTURAS", *seleccion));
    // The collection stores a shared pointer, not a copy: the year written through seleccion
    // further down is read back through datos.
    datos->Add(seleccion, "SELECCION_FACTURAS");
    // A new record already carries starting values: "S" for this mark and 0 for the year.
    EXPECT_EQ(seleccion->Item("MARCA_EMITIDAS"), Variant(std::string("S")));
    EXPECT_EQ(seleccion->Item("EJERCICIO"), Variant(int32_t(0)));
    gestor.AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2004)), *seleccion);
    // Starts at a value other than the expected one, so 2004 can only come from RecuperarValor.
    int32_t ejercicio = 0;
    gestor.RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                          *datos->Item("SELECCION_FACTURAS").toCollection());
    EXPECT_EQ(ejercicio, 2004);
    EXPECT_EQ(gestor.strTipoMemoria("DECLARANTE", "NIF"), "STR");
    EXPECT_EQ(gestor.strTipoDato("SELECCION_FACTURAS", "PERIODO_DESDE"), "CODIGO");
    EXPECT_EQ(gestor.lngNumero("DECLARANTE", "NOMBRE"), 40);
    EXPECT_EQ(gestor.lngContador("DECLARANTE", "NOMBRE"), 0);
    EXPECT_EQ(gestor.strDescripcion("DECLARANTE", "NOMBRE", "E"), "Izena");
    EXPECT_TRUE(boxes.shown().empty());
}

// The whole local database of the build: every record type that the repository defines loads
// together (no clashing property numbers or names). A missing database is a failure.
TEST(CargaBaseLocal, EveryRecordTypeOfTheLocalDatabaseLoads) {
    const char* bin = std::getenv("KESTRO_BIN");
    // The environment variable wins over the folder fixed at build time.
    std::string ruta = std::string(bin ? bin : KESTRO_BIN_DIR) + "/ZORP_BDL.MDB";
    ASSERT_TRUE(sys::fileExists(ruta)) << "no local database at " << ruta;
    ui::ScriptedMessageBoxes boxes;
    clsgestorObjetos gestor;
    AlmacenSQLite almacen(db::Database::open(ruta, false, true));
    // EXPECT, not ASSERT, so that a failed load still reaches the next line and prints the text of
    // the first box.
    EXPECT_TRUE(gestor.booCargarGestorObjetos(almacen));
    EXPECT_TRUE(boxes.shown().empty()) << (boxes.shown().empty() ? "" : boxes.texts()[0]);
    EXPECT_TRUE(gestor.Objetos->Exists("DECLARANTE"));
    EXPECT_TRUE(gestor.Objetos->Exists("SELECCION_FACTURAS"));
}

}  // namespace
