// Screen, file and property-number texts by data type, and the collections built from them.
#include <gtest/gtest.h>

#include "objects/definicion_objeto.h"
#include "objects/gestor_objetos.h"
#include "objects/tests/fixture.h"
#include "platform/msgbox.h"

namespace {

// The result of parse is dereferenced unchecked, so the literal must be a plain decimal with a
// point, such as "1234.5". A text like "1.234,50" parses to nothing and must not be passed here.
Currency amt(const char* t) { return *Currency::parse(t); }

// One property definition, the value stored for it and the four texts expected back. The first
// five fields are input to cargar; the rest are compared with what strValorPAN, strValorFIC and
// strValorTablaPartidas return.
struct RenderCase {
    const char* tipo;      // memory type
    const char* tipoDato;  // data type
    // Text, as the store delivers it. PORCENTAJE shows its effect: 16 gives "16,00" with "2" and
    // "16" with an empty text.
    const char* decimales;
    // For CODIGO this is the least width on screen: "3" turns 7 into 007 and -7 into -007, while
    // 12345 keeps all its digits. File and table texts are not padded.
    const char* num;
    Variant valor;
    // Expected screen text, with decimal comma and thousands point.
    const char* pan;
    // Expected file text, with decimal point and no thousands separator; dates come out year
    // first.
    const char* fic;
    const char* tabla;       // date flag False
    const char* tablaTexto;  // date flag True
};

// A row's place gives its property name, so rows can be inserted without renaming anything. The
// table text is the rounded amount without its separator: 1234.5 gives 123450, and -0.125 rounds
// away from zero to -0,13 and gives -013. The impossible date 30022003 is empty on screen and in
// the file, yet its digits are still reordered to 20030230 when the date flag is set.
const RenderCase renderCases[] = {
    {"CUR", "IMPORTE", "", "0", amt("1234.5"), "1.234,50", "1234.50", "123450", "123450"},
    {"CUR", "IMPORTE", "", "0", amt("-0.125"), "-0,13", "-0.13", "-013", "-013"},
    {"CUR", "IMPORTE", "", "0", Currency(), "", "0", "", ""},
    {"CUR", "PORCENTAJE", "2", "0", amt("16"), "16,00", "16.00", "1600", "1600"},
    {"CUR", "PORCENTAJE", "", "0", amt("16"), "16", "16", "16", "16"},
    {"CUR", "REAL", "1", "0", amt("1.55"), "1,6", "1.6", "16", "16"},
    {"CUR", "REAL", "2", "0", Currency(), "", "0", "", ""},
    {"STR", "FECHA", "", "0", std::string("31122003"), "31-12-2003", "20031231", "", "20031231"},
    {"STR", "FECHA", "", "0", std::string("31-12-2003"), "31-12-2003", "20031231", "", ""},
    {"STR", "FECHA", "", "0", std::string("30022003"), "", "", "", "20030230"},
    {"STR", "TEXTO", "", "0", std::string("  hola  "), "hola", "hola", "hola", "hola"},
    {"STR", "MARCA", "", "0", std::string(" X "), "X", "X", "", ""},
    {"STR", "EPIGRAFE", "", "0", std::string(" 1.2 "), "1.2", "1.2", "", ""},
    {"BOO", "LOGICO", "", "0", true, "X", "X", "1", "1"},
    {"BOO", "LOGICO", "", "0", false, "", "", "", ""},
    {"LNG", "ENTERO", "", "0", int32_t(0), "", "0", "", ""},
    {"LNG", "ENTERO", "", "0", int32_t(42), "42", "42", "42", "42"},
    {"LNG", "CODIGO", "", "3", int32_t(7), "007", "7", "7", "7"},
    {"LNG", "CODIGO", "", "3", int32_t(-7), "-007", "-7", "-7", "-7"},
    {"LNG", "CODIGO", "", "3", int32_t(12345), "12345", "12345", "12345", "12345"},
    {"LNG", "CODIGO", "", "0", int32_t(7), "7", "7", "7", "7"},
    {"LNG", "CODIGO", "", "2", int32_t(0), "00", "0", "", ""},
};

// Tests call cargar first: until then the manager has no record types and def is null. Definitions
// and values meet only through the property name, which is the key in obj.
class RenderTest : public ::testing::Test {
protected:
    FakeAlmacen almacen;
    clsgestorObjetos gestor;
    std::shared_ptr<clsDefinicionObjeto> def;
    // The values under test, keyed by property name. The def methods take it as an argument on
    // each call.
    CollectionPtr obj = nueva();

    // One record type "R" with one property per case, P1 .. Pn.
    void cargar(const RenderCase* cases, size_t n) {
        // Names and ORDEN count from 1 while the array counts from 0, so cases[0] becomes P1.
        for (size_t i = 0; i < n; ++i) {
            almacen.add({.OBJETO = "R",
                         .ORDEN = std::to_string(i + 1),
                         .CAMPO = "P" + std::to_string(i + 1),
                         .TIPO = cases[i].tipo,
                         .NUM = cases[i].num,
                         .TIPO_DATO = cases[i].tipoDato,
                         .DECIMALES = cases[i].decimales});
            // Adding straight to the collection goes round AsignarValor, so a case can hold a
            // value that does not suit its data type, such as "abc" under IMPORTE.
            obj->Add(cases[i].valor, "P" + std::to_string(i + 1));
        }
        // ASSERT_TRUE returns from the function that contains it, which is why cargar has to
        // return void.
        ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen));
        // The cast gives null if the item under "R" is some other kind of object; the next check
        // catches that before def is used.
        def = std::dynamic_pointer_cast<clsDefinicionObjeto>(gestor.Objetos->Item("R").toObject());
        ASSERT_TRUE(def);
    }
};

// Runs each row through the three text methods, the property-number one with both flag values.
TEST_F(RenderTest, TextsByDataType) {
    constexpr size_t n = std::size(renderCases);
    cargar(renderCases, n);
    ui::ScriptedMessageBoxes boxes;
    for (size_t i = 0; i < n; ++i) {
        const auto& c = renderCases[i];
        // Lower case on purpose: the properties were loaded as P1, P2 and so on, so each lookup
        // also shows that case does not matter.
        std::string p = "p" + std::to_string(i + 1);
        // Names the row in a failure message, since the index alone would not show which data type
        // went wrong.
        std::string what = std::string(c.tipoDato) + " " + c.pan;
        EXPECT_EQ(def->strValorPAN(p, *obj), c.pan) << what;
        EXPECT_EQ(def->strValorFIC(p, *obj), c.fic) << what;
        // Cleared here so that the count below covers just the two property-number calls.
        boxes.clear();
        EXPECT_EQ(def->strValorTablaPartidas(p, *obj, false), c.tabla) << what;
        EXPECT_EQ(def->strValorTablaPartidas(p, *obj, true), c.tablaTexto) << what;
        // MARCA and EPIGRAFE have no property-number rule: the unknown-type box.
        bool sinRegla =
            std::string(c.tipoDato) == "MARCA" || std::string(c.tipoDato) == "EPIGRAFE";
        // Two boxes because the method runs twice, once per flag value, and complains each time.
        EXPECT_EQ(boxes.shown().size(), sinRegla ? 2u : 0u) << what;
        if (sinRegla) {
            EXPECT_EQ(boxes.titles()[0], "Valor Tabla Partidas");
        }
    }
}

// Feeds the text "abc" to data types that cannot hold it, plus one data type that does not exist,
// and checks both the fallback text and the number of boxes.
TEST_F(RenderTest, ValuesThatDoNotFitTheirDataType) {
    const RenderCase cases[] = {
        {"STR", "IMPORTE", "", "0", std::string("abc"), "", "0", "", ""},
        {"STR", "ENTERO", "", "0", std::string("abc"), "", "abc", "", ""},
        {"STR", "LOGICO", "", "0", std::string("abc"), "", "", "", ""},
        {"STR", "PORCENTAJE", "2", "0", std::string("abc"), "", "0", "", ""},
        {"STR", "RARO", "", "0", std::string("abc"), "", "", "", ""},
    };
    cargar(cases, std::size(cases));
    ui::ScriptedMessageBoxes boxes;
    // Boxes expected per case and method, in the order of the cases. The second row is ENTERO: its
    // file text passes "abc" through and shows no box. The fourth is PORCENTAJE, whose
    // property-number text shows two boxes for one call.
    struct {
        size_t pan, fic, tabla;
    } cuantos[] = {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 1}};
    const char* tituloTabla = "Valor Tabla Partidas";
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string p = "P" + std::to_string(i + 1);
        // Each method starts from an empty list, so its count and titles cannot include boxes of
        // the previous call.
        boxes.clear();
        EXPECT_EQ(def->strValorPAN(p, *obj), cases[i].pan) << i;
        EXPECT_EQ(boxes.shown().size(), cuantos[i].pan) << i;
        for (const auto& t : boxes.titles()) EXPECT_EQ(t, "Valor PAN");
        boxes.clear();
        EXPECT_EQ(def->strValorFIC(p, *obj), cases[i].fic) << i;
        EXPECT_EQ(boxes.shown().size(), cuantos[i].fic) << i;
        for (const auto& t : boxes.titles()) EXPECT_EQ(t, "Valor FIC");
        boxes.clear();
        // Only the flag value true is run here, and it is compared with the tabla column;
        // tablaTexto is not read in this test.
        EXPECT_EQ(def->strValorTablaPartidas(p, *obj, true), cases[i].tabla) << i;
        EXPECT_EQ(boxes.shown().size(), cuantos[i].tabla) << i;
        for (const auto& t : boxes.titles()) EXPECT_EQ(t, tituloTabla);
    }
    boxes.clear();
    // The returned text was checked in the loop; this call is made for the wording of its box. P5
    // is the RARO case.
    def->strValorPAN("P5", *obj);
    // Must be an ASSERT: the next line reads the first box, which has to exist.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "La propiedad 'P5' del objeto 'R' tiene un tipo "
              "desconocido 'RARO'");
    boxes.clear();
    // Removes the value but not the definition. A missing value gives an empty file text and one
    // box, whereas the unsuitable "abc" in the same property gave "0".
    obj->Remove("P1");
    EXPECT_EQ(def->strValorFIC("P1", *obj), "");
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Valor FIC"});
}

// Builds LINEA, whose five properties cover the ways a counter can include or skip an entry, and
// DOBLE, whose counters clash or are empty. The three booObtener methods key their output "K_"
// plus CONTADOR, CONTADOR_ALTERNATIVO or PARTIDA.
class MacTest : public ::testing::Test {
protected:
    FakeAlmacen almacen;
    clsgestorObjetos gestor;
    CollectionPtr obj = nueva();

    // The order matters: rows first, then loading, then creating the record, and only then
    // assigning its values.
    void SetUp() override {
        // NUM "4" is what makes the value 7 appear as 0007 on screen.
        almacen.add({.OBJETO = "LINEA",
                     .ORDEN = "1",
                     .CAMPO = "NUMERO",
                     .TIPO = "LNG",
                     .NUM = "4",
                     .CONTADOR = "1",
                     .PARTIDA = "101",
                     .TIPO_DATO = "CODIGO",
                     .CONTADOR_ALTERNATIVO = "5"});
        // An alternative counter of 0 keeps this property out of the alternative collection,
        // though it is present in the normal one.
        almacen.add({.OBJETO = "LINEA",
                     .ORDEN = "2",
                     .CAMPO = "NOMBRE",
                     .TIPO = "STR",
                     .CONTADOR = "2",
                     .PARTIDA = "102",
                     .TIPO_DATO = "TEXTO",
                     .CONTADOR_ALTERNATIVO = "0"});
        // No value is assigned to BASE below, so it stands for the zero amount: empty on screen,
        // "0" in the file, and no item in the property-number table.
        almacen.add({.OBJETO = "LINEA",
                     .ORDEN = "3",
                     .CAMPO = "BASE",
                     .TIPO = "CUR",
                     .CONTADOR = "3",
                     .PARTIDA = "103",
                     .TIPO_DATO = "IMPORTE",
                     .CONTADOR_ALTERNATIVO = "6"});
        // The reverse of NOMBRE: left out by the normal counter and present as K_7 by the
        // alternative one.
        almacen.add({.OBJETO = "LINEA",
                     .ORDEN = "4",
                     .CAMPO = "CUOTA",
                     .TIPO = "CUR",
                     .CONTADOR = "0",
                     .PARTIDA = "104",
                     .TIPO_DATO = "IMPORTE",
                     .CONTADOR_ALTERNATIVO = "7"});
        almacen.add({.OBJETO = "LINEA",
                     .ORDEN = "5",
                     .CAMPO = "FECHA",
                     .TIPO = "STR",
                     .CONTADOR = "4",
                     .PARTIDA = "105",
                     .TIPO_DATO = "FECHA"});
        // A and B share counter 3, so both want the key K_3.
        almacen.add(
            {.OBJETO = "DOBLE", .ORDEN = "1", .CAMPO = "A", .TIPO = "STR", .CONTADOR = "3"});
        almacen.add(
            {.OBJETO = "DOBLE", .ORDEN = "2", .CAMPO = "B", .TIPO = "STR", .CONTADOR = "3"});
        // An empty counter is not the same as 0: it brings up a box instead of being skipped
        // quietly.
        almacen.add(
            {.OBJETO = "DOBLE", .ORDEN = "3", .CAMPO = "C", .TIPO = "STR", .CONTADOR = ""});
        ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen));
        gestor.booCrearObjeto("LINEA", *obj);
        gestor.AsignarValor("LINEA", "NUMERO", Variant(int32_t(7)), *obj);
        // The spaces around the name are there to be trimmed; the tests expect "Ana".
        gestor.AsignarValor("LINEA", "NOMBRE", Variant(std::string(" Ana ")), *obj);
        gestor.AsignarValor("LINEA", "CUOTA", Variant(amt("16")), *obj);
        gestor.AsignarValor("LINEA", "FECHA", Variant(std::string("31122003")), *obj);
    }
};

// Flattens a collection into key and text pairs in item order, so one comparison checks keys,
// texts, order and count together. Positions run from 1 to Count.
std::vector<std::pair<std::string, std::string>> entradas(const Collection& c) {
    std::vector<std::pair<std::string, std::string>> out;
    for (long i = 1; i <= c.Count(); ++i) out.emplace_back(c.KeyAt(i), c.textAt(i));
    return out;
}

using Entradas = std::vector<std::pair<std::string, std::string>>;

TEST_F(MacTest, ScreenTextsKeyedByCounter) {
    ui::ScriptedMessageBoxes boxes;
    auto mac = nueva();
    // The record type is given in lower case here and still finds LINEA.
    EXPECT_TRUE(gestor.booObtenerMAC_IMP(*obj, "linea", *mac));
    // The zero amount still has its entry; a counter of 0 is left out.
    EXPECT_EQ(entradas(*mac),
              (Entradas{{"K_1", "0007"}, {"K_2", "Ana"}, {"K_3", ""}, {"K_4", "31-12-2003"}}));
    auto alt = nueva();
    // The last argument switches the keys to CONTADOR_ALTERNATIVO. FECHA was given none and does
    // not appear.
    EXPECT_TRUE(gestor.booObtenerMAC_IMP(*obj, "LINEA", *alt, true));
    EXPECT_EQ(entradas(*alt), (Entradas{{"K_5", "0007"}, {"K_6", ""}, {"K_7", "16,00"}}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MacTest, FileTextsTwiceIntoOneCollection) {
    ui::ScriptedMessageBoxes boxes;
    auto mac = nueva();
    EXPECT_TRUE(gestor.booObtenerMAC_FIC(*obj, "LINEA", *mac));
    Entradas primera = {{"K_1", "7"}, {"K_2", "Ana"}, {"K_3", "0"}, {"K_4", "20031231"}};
    EXPECT_EQ(entradas(*mac), primera);
    // A second run into the same collection finds its four keys taken. It returns false and leaves
    // the first entries as they were.
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(*obj, "LINEA", *mac, Variant(false)));
    EXPECT_EQ(entradas(*mac), primera);
    // One box per clashing key, so the run goes on after the first duplicate.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>(4, "Obtener MAC FIC"));
    boxes.clear();
    auto alt = nueva();
    EXPECT_TRUE(gestor.booObtenerMAC_FIC(*obj, "LINEA", *alt, Variant(true)));
    EXPECT_EQ(alt->Count(), 3);
    // A text that is not a yes/no value is refused as a whole: one box, nothing added. Its title
    // has an underscore, unlike that of the duplicate keys.
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(*obj, "LINEA", *alt, Variant(std::string("quizá"))));
    EXPECT_EQ(alt->Count(), 3);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener MAC_FIC"});
}

TEST_F(MacTest, SharedCounterAndEmptyCounter) {
    ui::ScriptedMessageBoxes boxes;
    auto doble = nueva();
    gestor.booCrearObjeto("DOBLE", *doble);
    gestor.AsignarValor("DOBLE", "A", Variant(std::string("primero")), *doble);
    gestor.AsignarValor("DOBLE", "B", Variant(std::string("segundo")), *doble);
    auto mac = nueva();
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(*doble, "DOBLE", *mac));
    // A comes first by ORDEN and keeps K_3; B is dropped, not written over it.
    EXPECT_EQ(entradas(*mac), (Entradas{{"K_3", "primero"}}));
    // The duplicate key, then the empty counter's own box.
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Obtener MAC", "Contador"}));
}

TEST_F(MacTest, PropertyNumberTable) {
    ui::ScriptedMessageBoxes boxes;
    auto tabla = nueva();
    EXPECT_TRUE(gestor.booObtenerTablaPartidas(*obj, "LINEA", *tabla));
    // Without the text flag only non-text memory types; zero amounts give no item.
    ASSERT_EQ(tabla->Count(), 2);
    EXPECT_EQ(tabla->KeyAt(1), "K_101");
    // Each item is itself a collection with the keys PARTIDA and VALOR.
    EXPECT_EQ(tabla->collectionAt(1)->Item("PARTIDA").toString(), "101");
    EXPECT_EQ(tabla->collectionAt(1)->Item("VALOR").toString(), "7");
    EXPECT_EQ(tabla->KeyAt(2), "K_104");
    // CUOTA is 16, written with two decimals and no separator.
    EXPECT_EQ(tabla->collectionAt(2)->Item("VALOR").toString(), "1600");
    auto conTexto = nueva();
    // The flag lets the text properties NOMBRE and FECHA in. K_103 is still absent, because BASE
    // is zero.
    EXPECT_TRUE(gestor.booObtenerTablaPartidas(*obj, "LINEA", *conTexto, true));
    std::vector<std::string> claves;
    for (long i = 1; i <= conTexto->Count(); ++i) claves.push_back(conTexto->KeyAt(i));
    EXPECT_EQ(claves, (std::vector<std::string>{"K_101", "K_102", "K_104", "K_105"}));
    EXPECT_EQ(conTexto->Item("K_105").toCollection()->Item("VALOR").toString(), "20031231");
    EXPECT_TRUE(boxes.shown().empty());
    // The four keys exist from the call before, so each gives a box and the result is false.
    EXPECT_FALSE(gestor.booObtenerTablaPartidas(*obj, "LINEA", *conTexto, true));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>(4, "Obtener Tabla de Partidas"));
}

TEST_F(MacTest, UnknownRecordTypeAddsNothing) {
    ui::ScriptedMessageBoxes boxes;
    // One collection serves all four calls, so the single count at the end proves that none of
    // them added anything.
    auto c = nueva();
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(*obj, "NO_EXISTE", *c));
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(*obj, "NO_EXISTE", *c));
    EXPECT_FALSE(gestor.booObtenerTablaPartidas(*obj, "NO_EXISTE", *c));
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(*obj, " LINEA", *c));  // names are not trimmed
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(boxes.titles(),
              (std::vector<std::string>{"Obtener MAC_IMP", "Obtener MAC_FIC",
                                        "Obtener Tabla de Partidas", "Obtener MAC_IMP"}));
}

}  // namespace
