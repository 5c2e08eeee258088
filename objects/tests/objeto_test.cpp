// Object instances: typed defaults, type-checked reading and writing, checks, copies, dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "objects/gestor_objetos.h"
#include "objects/tests/fixture.h"
#include "platform/msgbox.h"
#include "platform/system.h"

namespace {

// Lists the keys by position, counting from 1. Keys keep the case they were added with, so
// "Nombre" stays as it is although lookups ignore case.
std::vector<std::string> claves(const Collection& c) {
    std::vector<std::string> out;
    for (long i = 1; i <= c.Count(); ++i) out.push_back(c.KeyAt(i));
    return out;
}

// An instance is an ordinary keyed collection of values. The definitions stay in the manager,
// which is why each call passes the record type name together with the instance.
class ObjetoTest : public ::testing::Test {
protected:
    FakeAlmacen almacen;
    clsgestorObjetos gestor;
    CollectionPtr obj = nueva();

    // Loading and creating happen before a test sets up its own box recorder, so boxes counted in
    // a test come from its own calls.
    void SetUp() override {
        // FACTURA covers the four supported memory types: LNG, STR, CUR and BOO.
        almacen.add({.OBJETO = "FACTURA",
                     .ORDEN = "1",
                     .CAMPO = "CODIGO",
                     .DES_CAS = "Código",
                     .DES_EUS = "Kodea",
                     .TIPO = "LNG",
                     .OBLIGATORIO = "S",
                     .VAL_DEF = "7",
                     .CONTADOR = "3",
                     .TIPO_DATO = "CODIGO"});
        almacen.add({.OBJETO = "FACTURA",
                     .ORDEN = "2",
                     .CAMPO = "NIF",
                     .DES_CAS = "NIF",
                     .DES_EUS = "IFZ",
                     .TIPO = "STR",
                     .OBLIGATORIO = "S"});
        almacen.add({.OBJETO = "FACTURA",
                     .ORDEN = "3",
                     .CAMPO = "BASE",
                     .DES_CAS = "Base",
                     .DES_EUS = "Oinarria",
                     .TIPO = "CUR",
                     .OBLIGATORIO = "S",
                     .VAL_DEF = "0.5",
                     .TIPO_DATO = "IMPORTE"});
        // Has no description in either language, which lets the value list show an empty one.
        almacen.add({.OBJETO = "FACTURA",
                     .ORDEN = "4",
                     .CAMPO = "ANULADA",
                     .TIPO = "BOO",
                     .OBLIGATORIO = "S",
                     .VAL_DEF = "S",
                     .TIPO_DATO = "LOGICO"});
        // The one optional property, with a mixed-case name and blanks around its default, so key
        // case, trimming and the mandatory check can all be seen on it.
        almacen.add({.OBJETO = "FACTURA",
                     .ORDEN = "5",
                     .CAMPO = "Nombre",
                     .DES_CAS = "Nombre",
                     .DES_EUS = "Izena",
                     .TIPO = "STR",
                     .VAL_DEF = "  sin nombre  "});
        // The unsupported type DAT sits between two supported ones, to show that the work goes on
        // after it.
        almacen.add({.OBJETO = "RARO", .ORDEN = "1", .CAMPO = "A", .TIPO = "STR"});
        almacen.add({.OBJETO = "RARO", .ORDEN = "2", .CAMPO = "FECHA", .TIPO = "DAT"});
        almacen.add({.OBJETO = "RARO", .ORDEN = "3", .CAMPO = "C", .TIPO = "LNG"});
        ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen));
        ASSERT_TRUE(gestor.booCrearObjeto("FACTURA", *obj));
    }
};

// Each case becomes one property, and its default text is converted according to the memory type.
TEST(ValoresPorDefecto, TypedFromTheDefaultText) {
    struct Case {
        const char* tipo;
        const char* def;
        Variant esperado;
        bool box;
    };
    // Text that is no number gives zero silently, while a number too large for its type gives zero
    // with a box. For BOO only a trimmed upper-case "S" is true, so "s" and "SI" are false. The
    // unsupported DAT gives an empty string whatever its text. For example, 12.34565 lies halfway
    // between 12.3456 and 12.3457 and goes to the even last digit, 6.
    const Case cases[] = {
        {"CUR", "", Currency(), false},
        {"CUR", "0.5", *Currency::parse("0.5"), false},
        {"CUR", " 12.34565 ", *Currency::parse("12.3456"), false},  // to four, half to even
        {"CUR", "1 000.25", *Currency::parse("1000.25"), false},    // blanks ignored
        {"CUR", "3x", *Currency::parse("3"), false},
        {"CUR", "abc", Currency(), false},
        {"CUR", "-1e3", *Currency::parse("-1000"), false},
        {"CUR", "1e30", Currency(), true},
        {"LNG", "", int32_t(0), false},
        {"LNG", "2.5", int32_t(2), false},
        {"LNG", "3.5", int32_t(4), false},
        {"LNG", "-42", int32_t(-42), false},
        {"LNG", "99999999999", int32_t(0), true},
        {"BOO", "S", true, false},
        {"BOO", " S ", true, false},
        {"BOO", "s", false, false},
        {"BOO", "", false, false},
        {"BOO", "SI", false, false},
        {"str", "  hola  ", std::string("hola"), false},
        {"STR", "", std::string(), false},
        {"DAT", "01/01/2004", std::string(), false},
    };
    FakeAlmacen almacen;
    int i = 0;
    for (const auto& c : cases) {
        ++i;
        // Order and name carry the same running number, so the first case is P1 with ORDEN 1.
        almacen.add({.OBJETO = "T",
                     .ORDEN = std::to_string(i),
                     .CAMPO = "P" + std::to_string(i),
                     .TIPO = c.tipo,
                     .VAL_DEF = c.def});
    }
    clsgestorObjetos g;
    ui::ScriptedMessageBoxes boxes;
    // Defaults out of range do not stop the load; they are reported when someone asks for the
    // value.
    ASSERT_TRUE(g.booCargarGestorObjetos(almacen));
    // Starts the numbering again so that each case finds its own property. The lower-case "p"
    // below relies on names matching in any case.
    i = 0;
    for (const auto& c : cases) {
        ++i;
        boxes.clear();
        EXPECT_EQ(g.varValorDefecto("T", "p" + std::to_string(i)), c.esperado)
            << c.tipo << " '" << c.def << "'";
        EXPECT_EQ(boxes.shown().size(), c.box ? 1u : 0u) << c.tipo << " '" << c.def << "'";
        if (c.box) {
            EXPECT_EQ(boxes.titles()[0], "Valor por defecto");
        }
    }
}

// A new instance gets one item per property, keyed by the stored name and in ORDEN sequence.
TEST_F(ObjetoTest, NewInstanceHoldsDefaultsInDefinitionOrder) {
    EXPECT_EQ(claves(*obj),
              (std::vector<std::string>{"CODIGO", "NIF", "BASE", "ANULADA", "Nombre"}));
    EXPECT_EQ(obj->Item("CODIGO"), Variant(int32_t(7)));
    // No default text is defined for NIF, and the item exists all the same, holding an empty
    // string.
    EXPECT_EQ(obj->Item("NIF"), Variant(std::string()));
    EXPECT_EQ(obj->Item("BASE"), Variant(*Currency::parse("0.5")));
    EXPECT_EQ(obj->Item("ANULADA"), Variant(true));
    EXPECT_EQ(obj->Item("nombre"), Variant(std::string("sin nombre")));
}

// The caller's collection is emptied and refilled in place. Both the keyed and the unkeyed entry
// must go, leaving just the five properties.
TEST_F(ObjetoTest, CreatingEmptiesTheSameCollection) {
    auto otra = nueva();
    otra->Add("x", "AJENO");
    otra->Add(int32_t(1));
    Collection* antes = otra.get();
    ASSERT_TRUE(gestor.booCrearObjeto("factura", *otra));
    EXPECT_EQ(otra.get(), antes);
    EXPECT_EQ(otra->Count(), 5);
    EXPECT_FALSE(otra->Exists("AJENO"));
}

// The two failures differ: an unknown record type refuses the whole call, an unknown memory type
// leaves out one property.
TEST_F(ObjetoTest, CreatingUnknownRecordTypeOrMemoryType) {
    ui::ScriptedMessageBoxes boxes;
    auto otra = nueva();
    otra->Add("intacto", "X");
    EXPECT_FALSE(gestor.booCrearObjeto("NO_EXISTE", *otra));
    // The record type is looked up before the collection is emptied, so the old content survives a
    // refusal.
    EXPECT_EQ(otra->Count(), 1);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Crear Objeto"});
    boxes.clear();
    // FECHA is reported and left out, C after it is still added, and the result is True. A True
    // result therefore does not promise an item for each defined property.
    EXPECT_TRUE(gestor.booCrearObjeto("RARO", *otra));
    EXPECT_EQ(claves(*otra), (std::vector<std::string>{"A", "C"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Propiedad de tipo desconocido 'DAT'");
    EXPECT_EQ(boxes.shown()[0].title, "Crear Objeto");
}

// The variable must already hold the property's memory type before the call. A 16-bit 5 is refused
// for LNG although the value would fit, and so is an empty Variant.
TEST_F(ObjetoTest, ReadingChecksTheVariablesOwnType) {
    ui::ScriptedMessageBoxes boxes;
    struct Case {
        const char* prop;
        Variant variable;
        const char* tipo;
    };
    const Case refused[] = {
        {"CODIGO", Variant(int16_t(5)), "LNG"}, {"BASE", Variant(1.5), "CUR"},
        {"NIF", Variant(int32_t(1)), "STR"},    {"ANULADA", Variant(std::string("S")), "BOO"},
        {"CODIGO", Variant(), "LNG"},
    };
    for (const auto& c : refused) {
        boxes.clear();
        // Reads into a copy, so that the variable can be compared with its starting value after
        // the refusal.
        Variant v = c.variable;
        gestor.RecuperarValor("FACTURA", c.prop, v, *obj);
        EXPECT_EQ(v, c.variable) << c.prop;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.prop;
        EXPECT_EQ(boxes.shown()[0].text,
                  std::string("Intenta recuperar la propiedad '") + c.prop
                      + "' del objeto 'FACTURA' una variable que no es del tipo '" + c.tipo + "'");
        EXPECT_EQ(boxes.shown()[0].title, "Recuperar Valor");
        EXPECT_EQ(ui::iconOf(boxes.shown()[0].style), ui::Information);
    }
    boxes.clear();
    // The Variant is given an int32_t first, because its present content is what the type check
    // looks at.
    Variant v = int32_t(0);
    // The result is False although the value is read, so it does not tell success from failure;
    // the variable and the boxes do.
    EXPECT_FALSE(gestor.RecuperarValor("factura", "codigo", v, *obj));
    EXPECT_EQ(v, Variant(int32_t(7)));
    // Typed C++ variables go through the same check, with the type fixed by their declaration.
    std::string nombre;
    gestor.RecuperarValor("FACTURA", "Nombre", nombre, *obj);
    EXPECT_EQ(nombre, "sin nombre");
    bool anulada = false;
    gestor.RecuperarValor("FACTURA", "ANULADA", anulada, *obj);
    EXPECT_TRUE(anulada);
    Currency base;
    gestor.RecuperarValor("FACTURA", "BASE", base, *obj);
    EXPECT_EQ(base, *Currency::parse("0.5"));
    EXPECT_TRUE(boxes.shown().empty());
}

// The type check covers the caller's variable, not the stored item. A stored value of another type
// is converted, and the read fails only if that cannot be done.
TEST_F(ObjetoTest, ReadingConvertsAStoredValueOfAnotherType) {
    ui::ScriptedMessageBoxes boxes;
    // The item is swapped directly in the collection, since AsignarValor would refuse a string for
    // LNG.
    obj->Remove("CODIGO");
    obj->Add(std::string("12"), "CODIGO");  // as an outside component may leave it
    int32_t codigo = 0;
    gestor.RecuperarValor("FACTURA", "CODIGO", codigo, *obj);
    EXPECT_EQ(codigo, 12);
    obj->Remove("CODIGO");
    obj->Add(std::string("doce"), "CODIGO");
    // A value other than 0 or 12 shows that a failed conversion leaves the variable alone.
    codigo = 5;
    gestor.RecuperarValor("FACTURA", "CODIGO", codigo, *obj);
    EXPECT_EQ(codigo, 5);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Recuperar Valor"});
}

// Three causes, told apart by their boxes: an unknown record type, an undefined property, and a
// defined property that the instance lacks.
TEST_F(ObjetoTest, ReadingFailures) {
    ui::ScriptedMessageBoxes boxes;
    std::string v = "igual";
    gestor.RecuperarValor("NO_EXISTE", "NIF", v, *obj);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Recuperar Valor"});
    boxes.clear();
    gestor.RecuperarValor("FACTURA", "NO_DEFINIDA", v, *obj);
    // The definition reports that it has no such property, then the read reports its own failure,
    // so two boxes appear in that order.
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Tipo Memoria", "Recuperar Valor"}));
    boxes.clear();
    // The definition still knows NIF, so its type is found and only the read complains.
    obj->Remove("NIF");
    gestor.RecuperarValor("FACTURA", "NIF", v, *obj);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Recuperar Valor"});
    EXPECT_EQ(v, "igual");
}

// A write removes the old item and adds the new one at the end. After any write the instance no
// longer follows the definition order, so code that needs that order must take it from the
// definition.
TEST_F(ObjetoTest, WritingMovesThePropertyToTheEnd) {
    ui::ScriptedMessageBoxes boxes;
    Variant nif = std::string("12345678Z");
    EXPECT_FALSE(gestor.AsignarValor("FACTURA", "nif", nif, *obj));
    nif = std::string("otro");  // the instance holds a copy
    // The item is keyed "NIF" although the call said "nif".
    EXPECT_EQ(obj->Item("NIF"), Variant(std::string("12345678Z")));
    EXPECT_EQ(claves(*obj),
              (std::vector<std::string>{"CODIGO", "BASE", "ANULADA", "Nombre", "NIF"}));
    EXPECT_TRUE(boxes.shown().empty());
}

// The type is checked before the old item is removed; the other way round, a refused write would
// lose the property.
TEST_F(ObjetoTest, RefusedWriteKeepsTheOldValueInPlace) {
    ui::ScriptedMessageBoxes boxes;
    // 1.5 is a double, and LNG takes only a 32-bit integer. A write does not round or convert.
    gestor.AsignarValor("FACTURA", "CODIGO", Variant(1.5), *obj);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "Intenta asignar a la propiedad 'CODIGO' del objeto 'FACTURA' una variable que "
              "no es del tipo 'LNG'");
    EXPECT_EQ(boxes.shown()[0].title, "Asignar Valor");
    EXPECT_EQ(obj->Item("CODIGO"), Variant(int32_t(7)));
    EXPECT_EQ(claves(*obj).front(), "CODIGO");
    // Still readable and not empty.
    boxes.clear();
    int32_t codigo = 0;
    gestor.RecuperarValor("FACTURA", "CODIGO", codigo, *obj);
    EXPECT_EQ(codigo, 7);
    EXPECT_FALSE(gestor.booVacio("FACTURA", "CODIGO", *obj));
    // An unknown record type refuses too, and keeps the value.
    gestor.AsignarValor("NO_EXISTE", "CODIGO", Variant(int32_t(9)), *obj);
    EXPECT_EQ(obj->Item("CODIGO"), Variant(int32_t(7)));
    // One title only: the two successful calls above added no box.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Asignar Valor"});
}

// A write replaces an item and does not create one. Unlike a read of an undefined property, which
// shows two boxes, this shows one.
TEST_F(ObjetoTest, WritingAPropertyTheInstanceLacksAddsNothing) {
    ui::ScriptedMessageBoxes boxes;
    gestor.AsignarValor("FACTURA", "SOBRANTE", Variant(std::string("x")), *obj);
    EXPECT_EQ(obj->Count(), 5);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Asignar Valor"});
}

// A value handed straight from the instance itself (one property copied into another)
// is the value stored, not whatever slides into its place while the old one is removed.
TEST(EscrituraDesdeLaInstancia, StoresTheValueHandedIn) {
    FakeAlmacen almacen;
    // Each property has its own name as its default, so a stored value tells which property it
    // came from.
    const char* const campos[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        almacen.add({.OBJETO = "T",
                     .ORDEN = std::to_string(i + 1),
                     .CAMPO = campos[i],
                     .TIPO = "STR",
                     .VAL_DEF = campos[i]});
    clsgestorObjetos g;
    ui::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(g.booCargarGestorObjetos(almacen));
    auto obj = nueva();
    ASSERT_TRUE(g.booCrearObjeto("T", *obj));
    // Removing A moves C into the second place, where B was. Using that place after the removal
    // would store "C" in A.
    g.AsignarValor("T", "A", obj->Item("B"), *obj);
    EXPECT_EQ(obj->Item("A"), Variant(std::string("B")));
    // From the last item, which the removal moves past the end.
    g.AsignarValor("T", "B", obj->Item("A"), *obj);
    // A already holds "B" from the first write, so B keeps the same text. The order is now C, D,
    // A, B.
    EXPECT_EQ(obj->Item("B"), Variant(std::string("B")));
    // The source is again the last item, and removing C, the first one, shifts it down a place.
    g.AsignarValor("T", "C", obj->Item("B"), *obj);
    EXPECT_EQ(obj->Item("C"), Variant(std::string("B")));
    EXPECT_EQ(obj->Item("D"), Variant(std::string("D")));
    EXPECT_EQ(obj->Count(), 4);
    EXPECT_TRUE(boxes.shown().empty());
}

// Zero is empty for numbers, blanks alone are empty for strings, and a Boolean is not empty even
// when False.
TEST_F(ObjetoTest, EmptyAndMandatoryChecks) {
    ui::ScriptedMessageBoxes boxes;
    struct Case {
        const char* prop;
        Variant valor;
        bool vacio;
    };
    // The pairs sit on either side of the border: 0 against -1, a zero amount against a single raw
    // unit, and blanks alone against text with blanks around it.
    const Case cases[] = {
        {"CODIGO", int32_t(0), true},      {"CODIGO", int32_t(-1), false},
        {"BASE", Currency(), true},        {"BASE", Currency::fromRaw(1), false},
        {"NIF", std::string("   "), true}, {"NIF", std::string(" x "), false},
        {"ANULADA", false, false},         {"Nombre", std::string(""), true},
    };
    for (const auto& c : cases) {
        // A write keeps one item per property, so repeated cases for the same name replace each
        // other.
        gestor.AsignarValor("FACTURA", c.prop, c.valor, *obj);
        EXPECT_EQ(gestor.booVacio("FACTURA", c.prop, *obj), c.vacio) << c.prop;
        // Nombre is not mandatory; a mandatory Boolean is never in error.
        bool obligatorio = std::string(c.prop) != "Nombre";
        // An error needs both conditions, mandatory and empty. Nombre with "" is empty without
        // being an error.
        EXPECT_EQ(gestor.booErrorDatoObligatorio("FACTURA", c.prop, *obj), obligatorio && c.vacio)
            << c.prop;
    }
    EXPECT_TRUE(boxes.shown().empty());
    // A property missing from the instance counts as empty, after the reading's box.
    obj->Remove("BASE");
    EXPECT_TRUE(gestor.booVacio("FACTURA", "BASE", *obj));
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Recuperar Valor"});
    boxes.clear();
    auto raro = nueva();
    gestor.booCrearObjeto("RARO", *raro);
    // Creating RARO has already shown a box for FECHA, which must not count below.
    boxes.clear();
    // The unknown memory type is reported and the property counts as not empty. It is also missing
    // from the instance, but no read is tried, as the single box shows.
    EXPECT_FALSE(gestor.booVacio("RARO", "FECHA", *raro));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "La propiedad 'FECHA' del objeto 'RARO' tiene un tipo desconocido 'DAT'");
    EXPECT_EQ(boxes.shown()[0].title, "Gestor de Objetos");
}

// The key is "K_" followed by the counter from the definition, here 3.
TEST_F(ObjetoTest, CounterKey) {
    std::string clave = "antes";
    EXPECT_TRUE(gestor.booContador("FACTURA", "CODIGO", *obj, clave));
    EXPECT_EQ(clave, "K_3");
    clave = "antes";
    // NIF has no counter, so the answer is False and the caller's text is not touched.
    EXPECT_FALSE(gestor.booContador("FACTURA", "NIF", *obj, clave));
    EXPECT_EQ(clave, "antes");
}

TEST_F(ObjetoTest, ValueListFollowsDefinitionOrder) {
    ui::ScriptedMessageBoxes boxes;
    // The two writes leave the instance in the order NIF, ANULADA, Nombre, CODIGO, BASE, so an
    // ordered list can only come from the definition.
    gestor.AsignarValor("FACTURA", "CODIGO", Variant(int32_t(42)), *obj);
    gestor.AsignarValor("FACTURA", "BASE", Variant(*Currency::parse("-3.25")), *obj);
    auto l = nueva();
    l->Add("viejo");
    // The returned value is empty; the result is in the list passed in, whose old entry is
    // dropped.
    EXPECT_TRUE(gestor.ListaValores("FACTURA", *obj, *l, "E").isEmpty());
    ASSERT_EQ(l->Count(), 5);
    // Property names come out in upper case here, "NOMBRE" for the stored "Nombre", and a Boolean
    // is written as "True".
    struct {
        const char* prop;
        const char* des;
        const char* valor;
    } esperado[] = {{"CODIGO", "Kodea", "42"},
                    {"NIF", "IFZ", ""},
                    {"BASE", "Oinarria", "-3.25"},
                    {"ANULADA", "", "True"},
                    {"NOMBRE", "Izena", "sin nombre"}};
    for (long i = 1; i <= 5; ++i) {
        // Each entry is a small collection of its own, read by the keys PROPIEDAD, DESCRIPCION and
        // VALOR.
        auto item = l->collectionAt(i);
        EXPECT_EQ(item->Item("PROPIEDAD").toString(), esperado[i - 1].prop);
        EXPECT_EQ(item->Item("DESCRIPCION").toString(), esperado[i - 1].des);
        EXPECT_EQ(item->Item("VALOR").toString(), esperado[i - 1].valor);
    }
    EXPECT_TRUE(boxes.shown().empty());
    // A property the instance lacks still gets an entry, with an empty VALOR and one box, so
    // positions in the list keep matching the definition.
    obj->Remove("NIF");
    gestor.ListaValores("FACTURA", *obj, *l, "C");
    EXPECT_EQ(l->Count(), 5);
    EXPECT_EQ(l->collectionAt(2)->Item("VALOR").toString(), "");
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Lista Valores"});
    boxes.clear();
    // The list is emptied for an unknown record type, whereas ObtenerListaPropiedades leaves its
    // list alone in that case.
    gestor.ListaValores("NO_EXISTE", *obj, *l, "C");
    EXPECT_EQ(l->Count(), 0);
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Lista Valores"});
}

// The target is first made a fresh instance with defaults, then each defined property is copied
// over it. This restores the definition order and leaves out EXTRA, which is not defined.
TEST_F(ObjetoTest, CopyFollowsTheDefinition) {
    ui::ScriptedMessageBoxes boxes;
    gestor.AsignarValor("FACTURA", "NIF", Variant(std::string("B1")), *obj);
    gestor.AsignarValor("FACTURA", "CODIGO", Variant(int32_t(9)), *obj);
    obj->Add(std::string("ajeno"), "EXTRA");
    obj->Remove("BASE");  // missing from the source: keeps its default in the copy
    auto copia = nueva();
    copia->Add("basura", "BASURA");
    // True even though BASE could not be read. That failure shows only as a box, and the copy
    // keeps the default 0.5.
    EXPECT_TRUE(gestor.booCopiarObjeto("FACTURA", *obj, *copia));
    EXPECT_EQ(claves(*copia),
              (std::vector<std::string>{"CODIGO", "NIF", "BASE", "ANULADA", "Nombre"}));
    EXPECT_EQ(copia->Item("NIF"), Variant(std::string("B1")));
    EXPECT_EQ(copia->Item("CODIGO"), Variant(int32_t(9)));
    EXPECT_EQ(copia->Item("BASE"), Variant(*Currency::parse("0.5")));
    EXPECT_TRUE(obj->Exists("EXTRA"));  // the source is not changed
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Recuperar Valor"});
}

// An unknown record type fails the copy, while an unsupported memory type is merely reported.
TEST_F(ObjetoTest, CopyFailures) {
    ui::ScriptedMessageBoxes boxes;
    auto copia = nueva();
    copia->Add("x", "X");
    EXPECT_FALSE(gestor.booCopiarObjeto("NO_EXISTE", *obj, *copia));
    // The target is emptied even when the copy fails, unlike booCrearObjeto, which leaves it alone
    // for an unknown record type.
    EXPECT_EQ(copia->Count(), 0);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Copiar Objeto");
    EXPECT_EQ(boxes.shown()[1].text,
              "No se encuentra el objeto 'NO_EXISTE' en la lista de objetos.");
    EXPECT_EQ(boxes.shown()[1].style, ui::OKOnly);
    boxes.clear();
    auto raro = nueva();
    gestor.booCrearObjeto("RARO", *raro);
    // Drops the box from creating the source, so that the two counted below belong to the copy.
    boxes.clear();
    EXPECT_TRUE(gestor.booCopiarObjeto("RARO", *raro, *copia));
    // The unknown memory type is reported twice: by the filling and by the copy.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text,
              "La propiedad 'FECHA' del objeto 'RARO' tiene un tipo no tratable 'DAT'.");
    EXPECT_EQ(boxes.shown()[1].title, "Copiar Objeto");
}

// Both collections hold whole instances, keyed by record type name.
TEST_F(ObjetoTest, AddingACopyToAKeyedCollection) {
    ui::ScriptedMessageBoxes boxes;
    auto origen = nueva();
    auto destino = nueva();
    // The collection holds the instance itself, not a copy, which makes the pointer comparison
    // below meaningful.
    origen->Add(obj, "FACTURA");
    EXPECT_TRUE(gestor.booAgregarObjeto_Col("FACTURA", *origen, *destino));
    ASSERT_TRUE(destino->Exists("factura"));
    CollectionPtr copia = destino->Item("FACTURA").toCollection();
    // The target must get an instance of its own, or later writes to one would show up in the
    // other.
    EXPECT_NE(copia.get(), obj.get());
    EXPECT_EQ(copia->Count(), 5);
    EXPECT_EQ(origen->Count(), 1);
    EXPECT_TRUE(boxes.shown().empty());

    // Already present: False and the existing instance stays.
    EXPECT_FALSE(gestor.booAgregarObjeto_Col("FACTURA", *origen, *destino));
    EXPECT_EQ(destino->Item("FACTURA").toCollection().get(), copia.get());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text,
              "No se puedo agregar el objeto 'FACTURA' a la colección destino de objetos.\r\n"
              "Compruebe que no le ha agregado antes.");
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Agregar Objeto", "Agregar Objeto"}));

    boxes.clear();
    // RARO is a defined record type, but the source has no item under that key. A definition alone
    // is not enough.
    EXPECT_FALSE(gestor.booAgregarObjeto_Col("RARO", *origen, *destino));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text,
              "No se encuentra el objeto 'RARO' en la colección origen de objetos.\r\n"
              "Compruebe que lo ha insertado con la clave correspondiente: 'RARO'");
}

// Adds a temporary folder for each test on top of the loaded manager and the instance.
class DumpTest : public ObjetoTest {
protected:
    std::string carpeta;
    void SetUp() override {
        ObjetoTest::SetUp();
        // This must be a writable array, because mkdtemp replaces the six X characters in place.
        char plantilla[] = "/tmp/toz_XXXXXX";
        carpeta = mkdtemp(plantilla);
    }
    // gtest runs this even after a failed assertion, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    // Binary mode leaves line ends as they are, so "\r\n" can be checked. A missing file gives an
    // empty string, the same as an empty file.
    std::string leer(const std::string& nombre) {
        std::ifstream f(carpeta + "/" + nombre, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(DumpTest, OneLinePerPropertyInDefinitionOrder) {
    ui::ScriptedMessageBoxes boxes;
    gestor.AsignarValor("FACTURA", "CODIGO", Variant(int32_t(12)), *obj);
    gestor.AsignarValor("FACTURA", "BASE", Variant(*Currency::parse("1234.5")), *obj);
    // The file name is built from the record type, TOZ_FACTURA.TXT. The writes above moved CODIGO
    // and BASE to the end of the instance, yet the lines follow the definition.
    gestor.MostrarValoresObjeto(carpeta, *obj, "FACTURA");
    EXPECT_EQ(leer("TOZ_FACTURA.TXT"),
              "CODIGO=12\r\nNIF=\r\nBASE=1234.5\r\nANULADA=True\r\nNombre=sin nombre\r\n");
    EXPECT_TRUE(boxes.shown().empty());
}

// BASE is third, so two lines are written and the dump stops there: ANULADA and Nombre are lost
// although the instance has them. No box is shown, unlike in ListaValores.
TEST_F(DumpTest, MissingPropertyEndsTheDump) {
    ui::ScriptedMessageBoxes boxes;
    obj->Remove("BASE");
    gestor.MostrarValoresObjeto(carpeta, *obj, "FACTURA");
    EXPECT_EQ(leer("TOZ_FACTURA.TXT"), "CODIGO=7\r\nNIF=\r\n");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DumpTest, UnwritableFolderAndUnknownRecordType) {
    ui::ScriptedMessageBoxes boxes;
    // A file that cannot be opened ends the dump silently.
    gestor.MostrarValoresObjeto(carpeta + "/no/existe", *obj, "FACTURA");
    EXPECT_TRUE(boxes.shown().empty());
    // The file is created before the property list is found to be missing, so an empty file stays
    // behind. The one box comes from the list lookup.
    gestor.MostrarValoresObjeto(carpeta, *obj, "NO_EXISTE");
    // Existence is checked separately, since leer gives the same empty text for a missing file.
    EXPECT_TRUE(sys::fileExists(carpeta + "/TOZ_NO_EXISTE.TXT"));
    EXPECT_EQ(leer("TOZ_NO_EXISTE.TXT"), "");
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Obtener Lista Propiedades"});
}

}  // namespace
