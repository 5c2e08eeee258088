// Loading of the record types, the getters, the property-number index and registration.
#include <gtest/gtest.h>

#include <functional>

#include "objects/gestor_objetos.h"
#include "objects/register.h"
#include "objects/tests/fixture.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace {

// Turns a collection into plain strings in position order, so one comparison with a vector checks
// content, order and length together.
std::vector<std::string> lista(const Collection& c) {
    std::vector<std::string> out;
    for (const auto& v : c) out.push_back(v.toString());
    return out;
}

// A new manager, storage and box recorder are built for each test. SetUp only fills the storage
// and does not load it, so a test can still change the rows before it calls cargar().
class GestorTest : public ::testing::Test {
protected:
    FakeAlmacen almacen;
    clsgestorObjetos gestor;
    ui::ScriptedMessageBoxes boxes;

    // The five rows give two record types, EMITIDAS and CABECERA. Several text columns carry
    // blanks or lower case on purpose, so the getter tests can see whether values are trimmed and
    // upper-cased.
    void SetUp() override {
        // Added out of order on purpose: the load sorts by record type, then ORDEN.
        almacen.add({.OBJETO = "EMITIDAS",
                     .ORDEN = "10",
                     .CAMPO = "Nif",
                     .DES_CAS = "NIF",
                     .DES_EUS = "IFZ",
                     .TIPO = "str",
                     .NUM = "9",
                     .TAG = " t1 ",
                     .CONTADOR = "2",
                     .TIPO_DATO = " texto ",
                     .TIPO_EXT = "texto",
                     .LON_EXT = "12",
                     .TIPO_SAL = "car",
                     .LON_SAL = "14",
                     .MODALIDAD = "m"});
        // Columns set here but left out of the Nif row, such as SUBPARTIDA and ADMITE_NEG, give
        // the Boolean getters one true and one false case within the same record type.
        almacen.add({.OBJETO = "EMITIDAS",
                     .ORDEN = "2",
                     .CAMPO = "CODIGO",
                     .DES_CAS = "Código",
                     .DES_EUS = "Kodea",
                     .TIPO = "LNG",
                     .OBLIGATORIO = "s",
                     .NUM = "5",
                     .CONTADOR = "1",
                     .PARTIDA = "101",
                     .SUBPARTIDA = "x",
                     .TIPO_DATO = "CODIGO",
                     .ADMITE_NEG = " S ",
                     .CONTADOR_ALTERNATIVO = "4"});
        // CONTADOR, PARTIDA and DECIMALES are all empty here because their getters treat empty
        // text differently: the first reports it, the other two quietly give 0.
        almacen.add({.OBJETO = "EMITIDAS",
                     .ORDEN = "3",
                     .CAMPO = "CUOTA_16",
                     .TIPO = "CUR",
                     .NUM = "12",
                     .CONTADOR = "",
                     .PARTIDA = "",
                     .TIPO_DATO = "IMPORTE",
                     .DECIMALES = ""});
        // A negative property number is a valid index entry: -5 must be found again as CABECERA
        // and NETO.
        almacen.add({.OBJETO = "CABECERA",
                     .ORDEN = "1",
                     .CAMPO = "NETO",
                     .TIPO = "CUR",
                     .PARTIDA = "-5",
                     .TIPO_DATO = "IMPORTE",
                     .DECIMALES = "2"});
        // Zero is the counterpart: the row loads as a property, but its number gets no index
        // entry.
        almacen.add({.OBJETO = "CABECERA",
                     .ORDEN = "2",
                     .CAMPO = "CERO",
                     .TIPO = "LNG",
                     .PARTIDA = "0",
                     .TIPO_DATO = "ENTERO"});
    }

    // Call this with an expected success only once per test, because a manager that is already
    // filled refuses another load.
    bool cargar() { return gestor.booCargarGestorObjetos(almacen); }
};

// These lists exist before any load; only Objetos depends on the storage.
TEST_F(GestorTest, FreshManagerHoldsTheFixedLists) {
    ASSERT_EQ(gestor.Campos->Count(), 22);
    EXPECT_EQ(lista(*gestor.Campos), columnasObjetos());
    EXPECT_EQ(lista(*gestor.Campos_Origen), std::vector<std::string>{"OBJETOS"});
    EXPECT_EQ(lista(*gestor.Campos_Orden), (std::vector<std::string>{"OBJETO", "ORDEN"}));
    EXPECT_EQ(gestor.Objetos->Count(), 0);
}

// A table without rows is a valid load, not an error.
TEST_F(GestorTest, EmptyTableLoadsWithNoRecordTypes) {
    almacen.rows.clear();
    EXPECT_TRUE(cargar());
    EXPECT_EQ(gestor.Objetos->Count(), 0);
    // The storage is read twice, first for the record type names and then for the rows. The second
    // read happens even when the first finds nothing.
    EXPECT_EQ(almacen.calls, 2);
    EXPECT_TRUE(boxes.shown().empty());
}

// EMITIDAS was added first but must come second, because record types are sorted by name. Within
// it, sorting ORDEN as text would put 10 before 2.
TEST_F(GestorTest, LoadKeepsNameOrderAndPropertyOrder) {
    ASSERT_TRUE(cargar());
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(gestor.Objetos->Count(), 2);
    EXPECT_EQ(gestor.Objetos->KeyAt(1), "CABECERA");
    EXPECT_EQ(gestor.Objetos->KeyAt(2), "EMITIDAS");
    // The list starts with an old entry to show that ObtenerListaPropiedades empties it before
    // filling it.
    auto l = nueva();
    l->Add("old");
    gestor.ObtenerListaPropiedades("emitidas", *l);
    // Names as stored, in ascending ORDEN (2, 3, 10: as numbers).
    EXPECT_EQ(lista(*l), (std::vector<std::string>{"CODIGO", "CUOTA_16", "Nif"}));
    // The names are added without keys, so callers can reach them only by position.
    EXPECT_EQ(l->KeyAt(1), "");
}

// When the storage answers False the load stops after that first read. The caller learns of it
// from the return value alone, since no box is shown.
TEST_F(GestorTest, StorageFailureFailsTheLoadSilently) {
    almacen.answer = false;
    EXPECT_FALSE(cargar());
    EXPECT_EQ(almacen.calls, 1);
    EXPECT_TRUE(boxes.shown().empty());
}

// A load does not empty the manager first, so the second one meets record types that are already
// there. The box title shows that it fails while creating a definition.
TEST_F(GestorTest, SecondLoadFails) {
    ASSERT_TRUE(cargar());
    EXPECT_FALSE(cargar());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Crear Definicion Objeto");
}

// Property numbers share one index across record types, so A.X and B.Y clash on 7 although their
// names differ. The fixture rows are cleared first to leave this clash as the sole cause of
// failure.
TEST_F(GestorTest, DuplicatePropertyNumbersFailTheLoad) {
    almacen.rows.clear();
    almacen.add({.OBJETO = "A", .ORDEN = "1", .CAMPO = "X", .TIPO = "LNG", .PARTIDA = "7"});
    almacen.add({.OBJETO = "B", .ORDEN = "1", .CAMPO = "Y", .TIPO = "LNG", .PARTIDA = "7"});
    EXPECT_FALSE(cargar());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Hay dos propiedades con el mismo número de partida '7'");
    EXPECT_EQ(boxes.shown()[0].title, "Agregar Indice");
    EXPECT_EQ(ui::iconOf(boxes.shown()[0].style), ui::Information);
}

// "nif" clashes with the stored "Nif" because property names are compared without regard to case.
// ORDEN 11 puts the new row after the original, whose ORDEN is 10.
TEST_F(GestorTest, DuplicatePropertyNameFailsTheLoad) {
    almacen.add({.OBJETO = "EMITIDAS", .ORDEN = "11", .CAMPO = "nif", .TIPO = "STR"});
    EXPECT_FALSE(cargar());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Cargar Propiedad");
}

// Unlike a duplicate number, unreadable text costs the property just its index entry, and the load
// goes on to succeed.
TEST_F(GestorTest, PropertyNumberThatIsNoNumberIsReportedAndSkipped) {
    almacen.add(
        {.OBJETO = "EMITIDAS", .ORDEN = "12", .CAMPO = "RARO", .TIPO = "STR", .PARTIDA = "abc"});
    EXPECT_TRUE(cargar());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Partida");
    // The text "abc" must not end up in the index as 0.
    EXPECT_FALSE(gestor.booExisteNumeroPartida(0));
}

// A storage object whose second read names a record type the first read did not give.
class AlmacenIncoherente : public FakeAlmacen {
public:
    // The extra row is added after the base class has answered the first call, so the names
    // already handed over lack FANTASMA while the second read returns its row.
    bool booRecuperarDatos(Collection& c, Collection& t, Collection& o, Collection& ord,
                           Collection& d) override {
        bool r = FakeAlmacen::booRecuperarDatos(c, t, o, ord, d);
        if (calls == 1) add({.OBJETO = "FANTASMA", .ORDEN = "1", .CAMPO = "X", .TIPO = "STR"});
        return r;
    }
};

TEST_F(GestorTest, RowOfAnUnknownRecordTypeFailsTheLoad) {
    AlmacenIncoherente raro;
    // The fixture rows are copied in so that the rest of the table is valid and the added row
    // alone can fail the load.
    raro.rows = almacen.rows;
    EXPECT_FALSE(gestor.booCargarGestorObjetos(raro));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Cargar Gestor Objetos");
}

// This overload receives a general object pointer and has to find the storage function behind it
// at run time.
TEST_F(GestorTest, LoadsThroughAnObjectAnsweringTheMember) {
    // Deriving from both bases makes one object that can be passed as an ObjectPtr and still
    // answer as a storage.
    struct Almacen : Object, FakeAlmacen {};
    auto a = std::make_shared<Almacen>();
    a->rows = almacen.rows;
    EXPECT_TRUE(gestor.booCargarGestorObjetos(ObjectPtr(a)));
    EXPECT_EQ(gestor.Objetos->Count(), 2);

    // A second manager is needed because the first is already loaded. A plain Object offers no
    // storage function, so the load reports a box and returns False instead of throwing.
    clsgestorObjetos otro;
    EXPECT_FALSE(otro.booCargarGestorObjetos(std::make_shared<Object>()));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Cargar Gestor Objetos");
}

// The index maps a number back to its record type and property, using the names as stored.
TEST_F(GestorTest, PropertyNumberIndex) {
    ASSERT_TRUE(cargar());
    std::string o = "x", p = "y";
    EXPECT_TRUE(gestor.booObtenerObjetoyPropiedadPorPartida(101, o, p));
    EXPECT_EQ(o, "EMITIDAS");
    EXPECT_EQ(p, "CODIGO");
    EXPECT_TRUE(gestor.booObtenerObjetoyPropiedadPorPartida(-5, o, p));
    EXPECT_EQ(o, "CABECERA");
    EXPECT_EQ(p, "NETO");
    // Both outputs are refilled with text so the next call can prove that a failed lookup clears
    // them instead of leaving the last answer.
    o = "antes";
    p = "antes";
    EXPECT_FALSE(gestor.booObtenerObjetoyPropiedadPorPartida(102, o, p));
    EXPECT_EQ(o, "");
    EXPECT_EQ(p, "");
    EXPECT_TRUE(gestor.booExisteNumeroPartida(101));
    EXPECT_FALSE(gestor.booExisteNumeroPartida(0));  // empty and zero numbers: no entry
    EXPECT_FALSE(gestor.booExisteNumeroPartida(7));
    // A number that is not found is a normal answer for both index methods, so neither shows a
    // box.
    EXPECT_TRUE(boxes.shown().empty());
}

// Record type and property names match in any case. The text getters also normalise the value: "
// texto " comes back as "TEXTO" and " t1 " as "T1".
TEST_F(GestorTest, GettersReadTheirColumnsWithoutRegardToCase) {
    ASSERT_TRUE(cargar());
    EXPECT_EQ(gestor.strTipoMemoria("emitidas", "nif"), "STR");
    EXPECT_EQ(gestor.strTipoDato("Emitidas", "NIF"), "TEXTO");
    EXPECT_EQ(gestor.strTipoExterno("EMITIDAS", "nif"), "TEXTO");
    EXPECT_EQ(gestor.strTipoSalida("EMITIDAS", "nif"), "CAR");
    EXPECT_EQ(gestor.strModalidad("EMITIDAS", "nif"), "M");
    EXPECT_EQ(gestor.strTag("EMITIDAS", "nif"), "T1");
    EXPECT_EQ(gestor.lngNumero("EMITIDAS", "nif"), 9);
    EXPECT_EQ(gestor.lngLongitudExterna("EMITIDAS", "nif"), 12);
    EXPECT_EQ(gestor.lngLongitudSalida("EMITIDAS", "nif"), 14);
    EXPECT_EQ(gestor.lngContador("EMITIDAS", "nif"), 2);
    EXPECT_EQ(gestor.lngContadorAlternativo("EMITIDAS", "codigo"), 4);
    EXPECT_EQ(gestor.lngPartida("EMITIDAS", "codigo"), 101);
    // The column holds "x", so this flag does not need an "S" to be true.
    EXPECT_TRUE(gestor.booSubPartida("EMITIDAS", "codigo"));
    EXPECT_FALSE(gestor.booSubPartida("EMITIDAS", "nif"));
    // The stored " S " has blanks around it and counts as true, so it is trimmed before the
    // comparison.
    EXPECT_TRUE(gestor.booAdmiteNegativo("EMITIDAS", "codigo"));
    EXPECT_FALSE(gestor.booAdmiteNegativo("EMITIDAS", "nif"));
    EXPECT_EQ(gestor.intDecimales("CABECERA", "neto"), 2);
    EXPECT_TRUE(boxes.shown().empty());
}

// Only "E", trimmed and in either case, selects DES_EUS. Anything else falls back to DES_CAS,
// including "EU" and an empty language.
TEST_F(GestorTest, DescriptionByLanguage) {
    ASSERT_TRUE(cargar());
    struct {
        const char* idioma;
        const char* texto;
    } cases[] = {{"E", "IFZ"}, {"e", "IFZ"},  {" E ", "IFZ"},
                 {"C", "NIF"}, {"EU", "NIF"}, {"", "NIF"}};
    for (const auto& c : cases)
        EXPECT_EQ(gestor.strDescripcion("EMITIDAS", "NIF", c.idioma), c.texto) << c.idioma;
}

TEST_F(GestorTest, EmptyCounterShowsABoxWhileEmptyNumberAndDecimalsDoNot) {
    ASSERT_TRUE(cargar());
    EXPECT_EQ(gestor.lngPartida("EMITIDAS", "CUOTA_16"), 0);
    EXPECT_EQ(gestor.intDecimales("EMITIDAS", "CUOTA_16"), 0);
    // This check has to come before the counter is read, because boxes pile up in the recorder
    // until it is cleared.
    EXPECT_TRUE(boxes.shown().empty());
    // The result is still 0, so the box is what tells an empty counter from a stored zero.
    EXPECT_EQ(gestor.lngContador("EMITIDAS", "CUOTA_16"), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Contador");
}

// Manager's title for an unknown record type, the definition's for an unknown property.
TEST_F(GestorTest, FailureBoxTitlesOfTheTwoLevels) {
    // The load must succeed first, or every record type would be unknown and the second half of
    // each case could not reach a definition.
    ASSERT_TRUE(cargar());
    using G = clsgestorObjetos;
    // Each getter is wrapped in a call that drops its result, since the getters return strings,
    // numbers, Booleans and Variants and only the boxes matter here.
    struct Case {
        const char* manager;
        const char* definition;
        std::function<void(G&, const std::string&, const std::string&)> call;
    };
    const Case cases[] = {
        {"Tipo", "Tipo Memoria", [](G& g, auto& o, auto& p) { g.strTipoMemoria(o, p); }},
        {"Tipo externo", "Tipo Externo", [](G& g, auto& o, auto& p) { g.strTipoExterno(o, p); }},
        {"Tipo salida", "Tipo Salida", [](G& g, auto& o, auto& p) { g.strTipoSalida(o, p); }},
        {"Modalidad", "Modalidad", [](G& g, auto& o, auto& p) { g.strModalidad(o, p); }},
        {"TAG", "Tag", [](G& g, auto& o, auto& p) { g.strTag(o, p); }},
        {"Partida", "Tipo Dato", [](G& g, auto& o, auto& p) { g.strTipoDato(o, p); }},
        {"SubPartida", "SubPartida", [](G& g, auto& o, auto& p) { g.booSubPartida(o, p); }},
        {"Comprobar Admite Negativos", "Admite Negativo",
         [](G& g, auto& o, auto& p) { g.booAdmiteNegativo(o, p); }},
        {"Numero", "Longitud del campo", [](G& g, auto& o, auto& p) { g.lngNumero(o, p); }},
        {"Longitud externa", "Longitud externa del campo",
         [](G& g, auto& o, auto& p) { g.lngLongitudExterna(o, p); }},
        {"Longitud salida", "Longitud salida del campo",
         [](G& g, auto& o, auto& p) { g.lngLongitudSalida(o, p); }},
        {"Contador", "Contador", [](G& g, auto& o, auto& p) { g.lngContador(o, p); }},
        {"Comprobar Admite Negativos", "Contador",
         [](G& g, auto& o, auto& p) { g.lngContadorAlternativo(o, p); }},
        {"Partida", "Partida", [](G& g, auto& o, auto& p) { g.lngPartida(o, p); }},
        {"Partida", "Decimales", [](G& g, auto& o, auto& p) { g.intDecimales(o, p); }},
        {"Obtener Descripción", "Descripcion",
         [](G& g, auto& o, auto& p) { g.strDescripcion(o, p, "C"); }},
        {"Valor Por defecto de una Propiedad", "Valor por defecto",
         [](G& g, auto& o, auto& p) { g.varValorDefecto(o, p); }},
    };
    // Each getter fails twice: once in the manager, which cannot find the record type, and once in
    // the definition, which cannot find the property. One box per failure shows that the two
    // levels do not both report it.
    for (const auto& c : cases) {
        boxes.clear();
        c.call(gestor, "NO_EXISTE", "NIF");
        // Stops the test when no box was shown, because the next line reads the first title.
        ASSERT_EQ(boxes.shown().size(), 1u) << c.manager;
        EXPECT_EQ(boxes.titles()[0], c.manager);
        EXPECT_EQ(ui::iconOf(boxes.shown()[0].style), ui::Information);
        boxes.clear();
        c.call(gestor, "EMITIDAS", "NO_EXISTE");
        ASSERT_EQ(boxes.shown().size(), 1u) << c.definition;
        EXPECT_EQ(boxes.titles()[0], c.definition);
    }
}

// After the box, a getter returns the empty value of its own type. For a default value that is an
// empty string, not an empty Variant.
TEST_F(GestorTest, UnknownRecordTypeGettersGiveEmptyValues) {
    ASSERT_TRUE(cargar());
    EXPECT_EQ(gestor.strTipoDato("NO_EXISTE", "X"), "");
    EXPECT_EQ(gestor.lngContador("NO_EXISTE", "X"), 0);
    EXPECT_FALSE(gestor.booSubPartida("NO_EXISTE", "X"));
    EXPECT_EQ(gestor.varValorDefecto("NO_EXISTE", "X"), Variant(std::string()));
    auto l = nueva();
    l->Add("se queda");
    // The getters above have already shown their own boxes, which would spoil the count below.
    boxes.clear();
    gestor.ObtenerListaPropiedades("NO_EXISTE", *l);
    // An unknown record type leaves the list as it was, whereas a known one empties it first.
    EXPECT_EQ(lista(*l), std::vector<std::string>{"se queda"});
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.titles()[0], "Obtener Lista Propiedades");
}

// Decimals are read leniently: the number at the start of the text counts, so "2abc" gives 2 and
// "abc" gives 0 without a box. A half goes to the even neighbour, 2.5 to 2 and 3.5 to 4. 40000,
// above the 16-bit maximum of 32767, gives 0 with a box.
TEST_F(GestorTest, DecimalsRoundHalfToEven) {
    struct {
        const char* texto;
        int esperado;
        bool box;
    } cases[] = {{"2.5", 2, false}, {"3.5", 4, false}, {" 1 ", 1, false}, {"2abc", 2, false},
                 {"abc", 0, false}, {"-1", -1, false}, {"40000", 0, true}};
    int orden = 20;
    // ORDEN is evaluated before CAMPO and raises the counter, so the first row has ORDEN 20 and
    // the name P21.
    for (const auto& c : cases)
        almacen.add({.OBJETO = "D",
                     .ORDEN = std::to_string(orden++),
                     .CAMPO = std::string("P") + std::to_string(orden),
                     .TIPO = "CUR",
                     .DECIMALES = c.texto});
    ASSERT_TRUE(cargar());
    orden = 20;
    for (const auto& c : cases) {
        boxes.clear();
        // Raised before use, so the first name asked for is P21, matching the rows added above.
        ++orden;
        EXPECT_EQ(gestor.intDecimales("D", std::string("P") + std::to_string(orden)), c.esperado)
            << c.texto;
        EXPECT_EQ(boxes.shown().size(), c.box ? 1u : 0u) << c.texto;
        if (c.box) {
            EXPECT_EQ(boxes.titles()[0], "Decimales");
        }
    }
}

// These columns are stricter than the decimals: the whole text must be a number, so "12x" and an
// empty text each give 0 and a box.
TEST_F(GestorTest, WholeNumberColumnsRoundAndRefuseNonNumbers) {
    almacen.add({.OBJETO = "N", .ORDEN = "1", .CAMPO = "A", .TIPO = "STR", .NUM = "2.5"});
    almacen.add({.OBJETO = "N", .ORDEN = "2", .CAMPO = "B", .TIPO = "STR", .NUM = "-3.5"});
    almacen.add({.OBJETO = "N", .ORDEN = "3", .CAMPO = "C", .TIPO = "STR", .NUM = "12x"});
    almacen.add({.OBJETO = "N", .ORDEN = "4", .CAMPO = "D", .TIPO = "STR", .NUM = ""});
    ASSERT_TRUE(cargar());
    EXPECT_EQ(gestor.lngNumero("N", "A"), 2);
    // -3.5 lies halfway between -4 and -3 and goes to the even one.
    EXPECT_EQ(gestor.lngNumero("N", "B"), -4);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(gestor.lngNumero("N", "C"), 0);
    EXPECT_EQ(gestor.lngNumero("N", "D"), 0);
    EXPECT_EQ(boxes.titles(),
              (std::vector<std::string>{"Longitud del campo", "Longitud del campo"}));
}

// Needs no storage, since a created manager already has its fixed lists.
TEST(Registro, CreatesTheManagerByClassIdentifier) {
    registerKestroObjetos();
    registerKestroObjetos();  // idempotent
    // The typed result is null if the class is not registered or has another type, so it is
    // checked before use.
    auto g = registry::createAs<clsgestorObjetos>("9cef19a4-a121-45f1-b5fb-9c94987fb062");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Campos->Count(), 22);
    // The class is registered under its dotted name as well as its identifier.
    EXPECT_TRUE(registry::isRegistered("KESTRO_OBJETOS.clsgestorObjetos"));
}

TEST(Version, NumbersAndFolder) {
    clsgestorObjetos g;
    EXPECT_EQ(g.VersionMajor(), 1);
    EXPECT_EQ(g.VersionMinor(), 4);
    EXPECT_EQ(g.VersionRevision(), 0);
    // The folder comes back without needing a closing slash. The shared library must really be in
    // it, so this test depends on where the build puts the library.
    EXPECT_TRUE(sys::fileExists(g.VersionPath() + "/libKESTRO_OBJETOS.so")) << g.VersionPath();
}

}  // namespace
