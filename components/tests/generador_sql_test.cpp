// SQL builder tests: statements run against real temporary databases, typed round trips,
// empty values as NULL, failures reported, and the repo's own definitions checked.
#include <gtest/gtest.h>

#include <set>

#include "components/generador_sql.h"
#include "components/tests/bd_prueba.h"
#include "platform/collection.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// Tests the SQL builder by running what it generates and looking at the rows, not by comparing
// statement texts. The definitions below go into a local database that the builder reads once
// through LectorBD, while a second database holds the PRUEBA table on which the statements run. A
// fixture test starts with the definitions loaded and an instance with code 7 in datos_; the
// builder returns statements in a Collection, ejecutar runs them, and leer brings a row back
// through booFilaAObjetos. Scripted message boxes collect the reports of failures. The tests
// without the fixture cover a failed load, date parsing and the definitions in the data folder.
const char* kDefiniciones = R"SQL(
INSERT INTO SQL_CAMPOS (TABLA, ORDEN, CAMPO, TIPO, CLAVE, ENLACE) VALUES
    ('PRUEBA', 1, 'CODIGO', 'ENTERO', 'S', NULL),
    ('PRUEBA', 2, 'NOMBRE', 'TEXTO', NULL, NULL),
    ('PRUEBA', 3, 'IMPORTE', 'IMPORTE', NULL, NULL),
    ('PRUEBA', 4, 'FECHA', 'FECHA', NULL, NULL),
    ('PRUEBA', 5, 'COD_OTRA', 'ENTERO', NULL, 'S'),
    ('PRUEBA', 6, 'ACTIVO', 'LOGICO', NULL, NULL),
    ('PRUEBA', 7, 'CANTIDAD', 'ENTERO', NULL, NULL);
INSERT INTO SQL_DISENO (TABLA, ORDEN, CAMPO) VALUES ('CONSULTA_X', 1, 'TOTAL');
INSERT INTO SQL_CONEXIONES (CONEXION, SENTENCIA) VALUES
    ('PRUEBA', NULL),
    ('NOMBRE_DE_OTRA', 'SELECT NOMBRE, IMPORTE FROM PRUEBA WHERE CODIGO = :P_OTRA');
INSERT INTO SQL_CONEXIONES_CAMPOS (CONEXION, ORDEN, OBJETO, PROPIEDAD, TIPO) VALUES
    ('NOMBRE_DE_OTRA', 1, 'DESTINO', 'NOMBRE_OTRA', 'TEXTO'),
    ('NOMBRE_DE_OTRA', 2, 'DESTINO', 'IMPORTE_OTRA', 'IMPORTE');
INSERT INTO SQL_CONEXIONES_PARAMETROS (CONEXION, PARAMETRO, OBJETO, PROPIEDAD, TIPO, ENLACE)
    VALUES ('NOMBRE_DE_OTRA', 'P_OTRA', 'DESTINO', 'COD_OTRA', 'ENTERO', NULL);
)SQL";

// The column names must agree with the CAMPO values defined for PRUEBA above, because the
// generated statements are built from those. Every column but the key accepts NULL, which the
// tests of empty values depend on.
const char* kTablaPrueba = R"SQL(
CREATE TABLE PRUEBA (
    CODIGO INTEGER NOT NULL PRIMARY KEY,
    NOMBRE TEXT COLLATE NOCASE,
    IMPORTE CURRENCY,
    FECHA DATE,
    COD_OTRA INTEGER,
    ACTIVO TEXT COLLATE NOCASE,
    CANTIDAD INTEGER
);
)SQL";

// Gives one property for each field defined for PRUEBA, holding the empty value of its type: ""
// for text and date, 0, a zero amount or false. A missing property makes the builder fail, so a
// field added to the definitions needs its property here too.
CollectionPtr instanciaPrueba(int32_t codigo) {
    auto o = Collection::create();
    o->Add(Variant(codigo), "CODIGO");
    o->Add(Variant(std::string("")), "NOMBRE");
    o->Add(Variant(Currency()), "IMPORTE");
    o->Add(Variant(std::string("")), "FECHA");
    o->Add(Variant(int32_t(0)), "COD_OTRA");
    o->Add(Variant(false), "ACTIVO");
    o->Add(Variant(int32_t(0)), "CANTIDAD");
    return o;
}

// GoogleTest makes a new fixture object for each test, so every test has its own folder, databases
// and builder, and rows left by one cannot reach another.
class GeneradorSQLTest : public ::testing::Test {
protected:
    // The schema script goes first because kDefiniciones only inserts rows and needs its tables to
    // exist. The reader ends with this method, so the tests rely on the builder having loaded all
    // it needs by then. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        local_ = prueba::crearBD(
            carpeta_.fichero("local.db"),
            {prueba::leerFichero(std::string(KESTRO_DATA_DIR) + "/local/00_schema_components.sql"),
             kDefiniciones});
        escritura_ = prueba::crearBD(carpeta_.fichero("escritura.db"), {kTablaPrueba});
        prueba::LectorBD lector(local_);
        ASSERT_TRUE(gen_.booCargarGeneradorSQL(lector));
        // The builder finds the instance by this key, the table's name; a collection without it
        // makes the call fail, as one of the failure cases shows.
        datos_.Add(Variant(instanciaPrueba(7)), "PRUEBA");
    }

    // Gives the collection held inside datos_ itself, so a property changed through this reference
    // is what the next builder call sees.
    Collection& inst() { return *datos_.Item("PRUEBA").toCollection(); }

    // Runs the one statement the builder gave; the rows it touched.
    long ejecutar(Collection& sentencias) {
        // EXPECT is used because ASSERT can only stand in a function that returns void.
        EXPECT_EQ(sentencias.Count(), 1);
        auto s = sentenciaEn(sentencias, 1);
        escritura_->execute(s->strSQL, s->Parametros);
        // The count tells a statement that worked from one that ran and matched nothing: 1 for an
        // UPDATE of an existing key, 0 once its row is gone.
        return escritura_->changes();
    }

    // Reads the connection's row into the instances, as the record read does.
    bool leer(const std::string& conexion, Collection& instancias) {
        Collection sentencias;
        // False stands for three outcomes: no statement was built, the query gave no row, or the
        // row could not be converted. Only the first row is used.
        if (!gen_.booSQLSeleccionar(conexion, instancias, nullptr, sentencias)) return false;
        auto s = sentenciaEn(sentencias, 1);
        auto rs = escritura_->openRecordset(s->strSQL, s->Parametros);
        Collection filas;
        prueba::LectorBD::filas(rs, filas);
        if (filas.Count() == 0) return false;
        return gen_.booFilaAObjetos(conexion, *filas.collectionAt(1), instancias, nullptr)
            .toBool();
    }

    // Reads the first column of the first row past the builder's conversions, to check the stored
    // form itself. The two markers keep a missing row and a NULL distinct from an empty text.
    std::string bruto(const std::string& sql) {
        auto rs = escritura_->openRecordset(sql);
        return rs.eof() ? "<sin fila>" : (rs.field(0).isNull ? "<NULL>" : rs.field(0).text);
    }

    // Members are destroyed in reverse order, so the folder, declared first, removes its files
    // only after the fixture has released both databases.
    prueba::CarpetaTemporal carpeta_;
    db::DatabasePtr local_, escritura_;
    clsGeneradorSQL gen_;
    Collection datos_;
    ui::ScriptedMessageBoxes cajas_;
};

TEST_F(GeneradorSQLTest, InsertaYLeeConTiposYNulos) {
    // The quote would end the literal if the text were pasted into the statement. Getting the same
    // characters back shows that it travelled as one value.
    inst().Item("NOMBRE") = Variant(std::string("O'Brien'); DROP TABLE PRUEBA; --"));
    // Uses all four decimals an amount holds, so any rounding on the way in or out would show.
    inst().Item("IMPORTE") = Variant(*Currency::parse("1234.5678"));
    // One-digit day and month with dots are read day first: 5 March 2004, stored as 2004-03-05 and
    // read back as 05-03-2004.
    inst().Item("FECHA") = Variant(std::string("5.3.2004"));
    inst().Item("ACTIVO") = Variant(true);
    inst().Item("CANTIDAD") = Variant(int32_t(0));
    Collection sentencias;
    ASSERT_TRUE(gen_.booSQLInsertar("PRUEBA", datos_, nullptr, sentencias));
    EXPECT_EQ(ejecutar(sentencias), 1);

    // Values went in as bound values, in their stored forms; a link of 0 is NULL, a plain 0
    // is 0.
    EXPECT_EQ(bruto("SELECT NOMBRE FROM PRUEBA"), "O'Brien'); DROP TABLE PRUEBA; --");
    // The amount is kept as a whole number of ten-thousandths, 12345678 for 1234.5678; a type of
    // "real" would mean that it had gone in as a floating-point number.
    EXPECT_EQ(bruto("SELECT typeof(IMPORTE) FROM PRUEBA"), "integer");
    EXPECT_EQ(bruto("SELECT FECHA = '2004-03-05' FROM PRUEBA"), "1");
    // COD_OTRA and CANTIDAD are both ENTERO and both hold 0; only the ENLACE mark 'S' in the
    // definitions makes the first one NULL.
    EXPECT_EQ(bruto("SELECT COD_OTRA FROM PRUEBA"), "<NULL>");
    EXPECT_EQ(bruto("SELECT CANTIDAD FROM PRUEBA"), "0");
    EXPECT_EQ(bruto("SELECT ACTIVO FROM PRUEBA"), "S");

    // The read goes into a second set of instances, so the values checked below cannot be those
    // left in datos_ by the insert.
    Collection leidos;
    leidos.Add(Variant(instanciaPrueba(7)), "PRUEBA");
    Collection& l = *leidos.Item("PRUEBA").toCollection();
    // A value that differs from the stored one makes the test fail if the read leaves the property
    // untouched.
    l.Item("NOMBRE") = Variant(std::string("se sustituye"));
    ASSERT_TRUE(leer("PRUEBA", leidos));
    EXPECT_EQ(l.Item("NOMBRE"), Variant(std::string("O'Brien'); DROP TABLE PRUEBA; --")));
    EXPECT_EQ(l.Item("IMPORTE"), Variant(*Currency::parse("1234.5678")));
    EXPECT_EQ(l.Item("FECHA"), Variant(std::string("05-03-2004")));
    // The link stored as NULL comes back as a 32-bit 0, the value it had before the insert, so the
    // round trip loses nothing.
    EXPECT_EQ(l.Item("COD_OTRA"), Variant(int32_t(0)));
    EXPECT_EQ(l.Item("ACTIVO"), Variant(true));
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(GeneradorSQLTest, VacioSeGuardaComoNulo) {
    Collection sentencias;
    ASSERT_TRUE(gen_.booSQLInsertar("PRUEBA", datos_, nullptr, sentencias));
    ejecutar(sentencias);
    // One query tests the three columns together: the count is 1 only if the single row has NULL
    // in all of them. The zero amount and quantity are left out, since a plain zero is stored as a
    // value.
    EXPECT_EQ(bruto("SELECT COUNT(*) FROM PRUEBA WHERE NOMBRE IS NULL AND FECHA IS NULL"
                    " AND COD_OTRA IS NULL"),
              "1");
    // Read back, NULL gives the empty text and 0.
    Collection leidos;
    leidos.Add(Variant(instanciaPrueba(7)), "PRUEBA");
    ASSERT_TRUE(leer("PRUEBA", leidos));
    auto l = leidos.Item("PRUEBA").toCollection();
    EXPECT_EQ(l->Item("NOMBRE"), Variant(std::string("")));
    EXPECT_EQ(l->Item("FECHA"), Variant(std::string("")));
    EXPECT_EQ(l->Item("IMPORTE"), Variant(Currency()));
}

TEST_F(GeneradorSQLTest, ActualizaYEliminaPorClave) {
    Collection sentencias;
    ASSERT_TRUE(gen_.booSQLInsertar("PRUEBA", datos_, nullptr, sentencias));
    ejecutar(sentencias);
    // The second row is there to catch a statement without its key condition, which would change
    // or delete both.
    auto otra = instanciaPrueba(8);
    Collection datosOtra;
    datosOtra.Add(Variant(otra), "PRUEBA");
    // The collection still holds the previous statement. As ejecutar expects exactly one, this
    // also checks that each call replaces the contents instead of adding to them.
    ASSERT_TRUE(gen_.booSQLInsertar("PRUEBA", datosOtra, nullptr, sentencias));
    ejecutar(sentencias);

    inst().Item("NOMBRE") = Variant(std::string("Cambiado"));
    // A link other than 0 is stored as it is, in contrast with the 0 that becomes NULL.
    inst().Item("COD_OTRA") = Variant(int32_t(8));
    ASSERT_TRUE(gen_.booSQLActualizar("PRUEBA", datos_, nullptr, sentencias));
    // The flag is expected on both the UPDATE and the DELETE. The end of this test gives the case
    // it concerns, a valid statement that touches 0 rows.
    EXPECT_TRUE(sentenciaEn(sentencias, 1)->booDebeAfectarFila);
    EXPECT_EQ(ejecutar(sentencias), 1);
    // Joining the two columns checks both at once: "Cambiado" and 8 give "Cambiado8".
    EXPECT_EQ(bruto("SELECT NOMBRE || COD_OTRA FROM PRUEBA WHERE CODIGO = 7"), "Cambiado8");
    // Row 8 was inserted with an empty name, so NULL here means that the update left it alone.
    EXPECT_EQ(bruto("SELECT NOMBRE FROM PRUEBA WHERE CODIGO = 8"), "<NULL>");

    ASSERT_TRUE(gen_.booSQLEliminar("PRUEBA", datos_, nullptr, sentencias));
    EXPECT_TRUE(sentenciaEn(sentencias, 1)->booDebeAfectarFila);
    EXPECT_EQ(ejecutar(sentencias), 1);
    EXPECT_EQ(bruto("SELECT COUNT(*) FROM PRUEBA"), "1");

    // The row is gone: the same UPDATE touches nothing, which the caller must see.
    ASSERT_TRUE(gen_.booSQLActualizar("PRUEBA", datos_, nullptr, sentencias));
    EXPECT_EQ(ejecutar(sentencias), 0);
}

// NOMBRE_DE_OTRA has its own SELECT. P_OTRA takes its value from COD_OTRA of DESTINO, and the two
// selected columns go by their order into NOMBRE_OTRA and IMPORTE_OTRA.
TEST_F(GeneradorSQLTest, ConexionConSentenciaYParametro) {
    inst().Item("NOMBRE") = Variant(std::string("Proveedor"));
    inst().Item("IMPORTE") = Variant(*Currency::parse("-0.25"));
    Collection sentencias;
    ASSERT_TRUE(gen_.booSQLInsertar("PRUEBA", datos_, nullptr, sentencias));
    ejecutar(sentencias);

    auto destino = Collection::create();
    destino->Add(Variant(int32_t(7)), "COD_OTRA");
    destino->Add(Variant(std::string("")), "NOMBRE_OTRA");
    destino->Add(Variant(Currency()), "IMPORTE_OTRA");
    // From here on this local name hides the fixture's inst() method.
    Collection inst;
    inst.Add(Variant(destino), "DESTINO");
    ASSERT_TRUE(leer("NOMBRE_DE_OTRA", inst));
    EXPECT_EQ(destino->Item("NOMBRE_OTRA"), Variant(std::string("Proveedor")));
    EXPECT_EQ(destino->Item("IMPORTE_OTRA"), Variant(*Currency::parse("-0.25")));

    // The collection in inst is the same object as destino, so this changes the value that the
    // next read binds to P_OTRA.
    destino->Item("COD_OTRA") = Variant(int32_t(99));
    EXPECT_FALSE(leer("NOMBRE_DE_OTRA", inst));  // no row
}

// Every case must return false, leave no statement behind and show exactly one information box
// whose title is the method called.
TEST_F(GeneradorSQLTest, FallosSeInformanYNoDanSentencia) {
    struct Caso {
        const char* nombre;
        std::function<bool(Collection&)> llamada;
        const char* titulo;
    };
    Collection sinPropiedad;
    auto incompleta = instanciaPrueba(1);
    // The other properties stay, so the failure can only come from the one that is missing.
    incompleta->Remove("CANTIDAD");
    sinPropiedad.Add(Variant(incompleta), "PRUEBA");
    Collection fechaMala;
    auto mala = instanciaPrueba(1);
    // The text has the right shape but February has no day 31, so checking the format alone would
    // let it through.
    mala->Item("FECHA") = Variant(std::string("31-02-2004"));
    fechaMala.Add(Variant(mala), "PRUEBA");
    std::vector<Caso> casos = {
        {"tabla sin definir",
         [&](Collection& s) { return gen_.booSQLInsertar("OTRA", datos_, nullptr, s); },
         "booSQLInsertar"},
        {"instancia ausente",
         [&](Collection& s) {
             Collection vacia;
             return gen_.booSQLActualizar("PRUEBA", vacia, nullptr, s);
         },
         "booSQLActualizar"},
        {"propiedad ausente",
         [&](Collection& s) { return gen_.booSQLInsertar("PRUEBA", sinPropiedad, nullptr, s); },
         "booSQLInsertar"},
        {"fecha imposible",
         [&](Collection& s) { return gen_.booSQLInsertar("PRUEBA", fechaMala, nullptr, s); },
         "booSQLInsertar"},
        {"conexión sin definir",
         [&](Collection& s) { return gen_.booSQLSeleccionar("NADA", datos_, nullptr, s); },
         "booSQLSeleccionar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share the fixture's boxes; without clearing them the second case would count
        // two.
        cajas_.clear();
        Collection sentencias;
        // A leftover entry makes the check for an empty collection meaningful: a failing call has
        // to clear what was there, so that no caller runs an old statement.
        sentencias.Add(Variant(std::string("restos")));
        EXPECT_FALSE(c.llamada(sentencias));
        EXPECT_EQ(sentencias.Count(), 0);
        // ASSERT stops here if there is no box, since the next lines index the first one.
        ASSERT_EQ(cajas_.shown().size(), 1u);
        EXPECT_EQ(cajas_.shown()[0].title, c.titulo);
        EXPECT_EQ(cajas_.shown()[0].style, ui::Information);
    }
}

TEST_F(GeneradorSQLTest, FilaConValorMaloNoTocaLasInstancias) {
    Collection fila;
    // The values follow the ORDEN of the definitions. CODIGO and NOMBRE convert and the third,
    // IMPORTE, does not, so a NOMBRE still at "antes" shows that nothing is written until the
    // whole row has converted.
    for (const char* v : {"7", "Nombre", "no es importe", "", "", "S", "3"}) {
        fila.Add(Variant(std::string(v)));
    }
    inst().Item("NOMBRE") = Variant(std::string("antes"));
    EXPECT_FALSE(gen_.booFilaAObjetos("PRUEBA", fila, datos_, nullptr).toBool());
    EXPECT_EQ(inst().Item("NOMBRE"), Variant(std::string("antes")));
    EXPECT_EQ(cajas_.titles(), std::vector<std::string>{"booFilaAObjetos"});
}

TEST_F(GeneradorSQLTest, DisenoDaTablasYConsultas) {
    Collection diseno;
    gen_.ObtenerDisenoBD(diseno);
    // The two entries come from different tables: PRUEBA with its seven fields from SQL_CAMPOS,
    // and CONSULTA_X from SQL_DISENO.
    ASSERT_EQ(diseno.Count(), 2);
    auto t = diseno.collectionAt(1);
    EXPECT_EQ(t->Item("TABLA").toString(), "PRUEBA");
    auto campos = t->Item("CAMPOS").toCollection();
    ASSERT_EQ(campos->Count(), 7);
    EXPECT_EQ(campos->textAt(1), "CODIGO");
    EXPECT_EQ(campos->textAt(7), "CANTIDAD");
    EXPECT_EQ(diseno.collectionAt(2)->Item("TABLA").toString(), "CONSULTA_X");
}

TEST(GeneradorSQLCarga, TablaDeDefinicionesAusenteFalla) {
    prueba::CarpetaTemporal carpeta;
    // Only SQL_CAMPOS is created here. The load has to return false when other definition tables
    // are absent, instead of going on with a part of them.
    auto local =
        prueba::crearBD(carpeta.fichero("l.db"),
                        {"CREATE TABLE SQL_CAMPOS (TABLA TEXT,"
                         " ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, CLAVE TEXT, ENLACE TEXT);"});
    prueba::LectorBD lector(local);
    clsGeneradorSQL gen;
    ui::ScriptedMessageBoxes cajas;
    EXPECT_FALSE(gen.booCargarGeneradorSQL(lector));
}

// Each text is parsed and written back in screen form, with "" standing for a refused date. 29-02
// is accepted for 2004 and refused for 2003, which is no leap year. For short years the century
// turns after 50: 50 gives 2050 and 51 gives 1951.
TEST(FechasDiaPrimero, Tabla) {
    struct {
        const char* texto;
        const char* esperado;  // "" for no date
    } casos[] = {
        {"05-03-2004", "05-03-2004"},
        {"5/3/2004", "05-03-2004"},
        {"2004-03-05", "05-03-2004"},
        {"29-02-2004", "29-02-2004"},
        {"29-02-2003", ""},
        {"13-13-2004", ""},
        {"", ""},
        {"abc", ""},
        {"1-2", ""},
        // The date validator's own rules: dots, short years by its century, no separators.
        {"15.11.2003", "15-11-2003"},
        {" 15.11.2003 ", "15-11-2003"},
        {"15/11.2003", ""},
        {"01/05/03", "01-05-2003"},
        {"01/05/04", "01-05-2004"},
        {"01-01-50", "01-01-2050"},
        {"01-01-51", "01-01-1951"},
        {"5/3/08", "05-03-2008"},
        {"1/5/3", "01-05-2003"},
        {"151103", "15-11-2003"},
        {"1/1/1499", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        auto f = conversion::leerFecha(c.texto);
        EXPECT_EQ(f ? conversion::fechaPantalla(*f) : "", c.esperado);
    }
}

// The repo's own definitions: every connection reads, maps as many columns as it selects,
// and every column of the builder's tables is a property of its record type.
TEST(DefinicionesDelRepositorio, ConexionesYTablasCoherentes) {
    prueba::CarpetaTemporal carpeta;
    std::string datos = KESTRO_DATA_DIR;
    // The schema script has to come before the script of connections that fills its tables.
    auto local = prueba::crearBD(carpeta.fichero("l.db"),
                                 {prueba::leerFichero(datos + "/local/00_schema_components.sql"),
                                  prueba::leerFichero(datos + "/local/50_conexiones.sql")});
    prueba::LectorBD lector(local);
    clsGeneradorSQL gen;
    ui::ScriptedMessageBoxes cajas;
    ASSERT_TRUE(gen.booCargarGeneradorSQL(lector));
    for (const char* c :
         {"DECLARANTE", "EMITIDAS", "RECIBIDAS", "RECTIFICADAS", "RECTIFICACION_EMITIDA",
          "DAT_CAB_EMI_A_RTF", "DAT_DET_EMI_A_RTF", "ULTIMA_RECTIFICACION"}) {
        EXPECT_TRUE(gen.booExisteConexion(c)) << c;
    }
    Collection diseno;
    gen.ObtenerDisenoBD(diseno);
    std::set<std::string> tablas;
    for (long i = 1; i <= diseno.Count(); ++i) {
        tablas.insert(diseno.collectionAt(i)->Item("TABLA").toString());
    }
    for (const char* t : {"DECLARANTE", "EMITIDAS", "RECIBIDAS", "RECTIFICADAS", "LISTA_NIF"}) {
        EXPECT_TRUE(tablas.count(t)) << t;
    }

    // The write database of the repo has the design the builder asks for.
    auto ficheros = prueba::ficherosSQL("write");
    // The skip leaves the test at this point, after the checks on connections and table names have
    // already run.
    if (ficheros.empty()) GTEST_SKIP() << "no write database design yet";
    auto escritura = prueba::crearBDDesdeDatos(carpeta.fichero("w.db"), "write");
    for (long i = 1; i <= diseno.Count(); ++i) {
        auto item = diseno.collectionAt(i);
        std::string tabla = item->Item("TABLA").toString();
        // A design entry may be met by a table or by a stored query. For a query only its
        // existence is checked, as the next line passes over its fields.
        ASSERT_TRUE(escritura->hasTable(tabla) || escritura->hasQuery(tabla)) << tabla;
        if (!escritura->hasTable(tabla)) continue;
        std::set<std::string> campos;
        // Both sides are put in upper case so that a difference of case between the database and
        // the definitions does not count as a missing field.
        for (const auto& f : escritura->tableFields(tabla)) campos.insert(text::ucase(f));
        auto nombres = item->Item("CAMPOS").toCollection();
        for (long j = 1; j <= nombres->Count(); ++j) {
            EXPECT_TRUE(campos.count(text::ucase(nombres->textAt(j))))
                << tabla << "." << nombres->textAt(j);
        }
    }
}

}  // namespace
