// Keyed collection, language texts, property view and the empty observer operation sets.
#include <gtest/gtest.h>

#include "general/coleccion.h"
#include "general/col_propiedades.h"
#include "general/observer.h"
#include "general/texto_idioma.h"
#include "platform/collection.h"
#include "platform/error.h"

namespace {

// A collection holding a, b and c under their own keys.
class ColeccionABC : public ::testing::Test {
protected:
    // Pins down how keys and positions stay in step while a keyed collection changes, and how the
    // classes around it answer for missing, blank and Null entries. The fixture starts each test
    // with three keyed items at positions 1 to 3, so a removal shows as a shift of the later ones.
    // The remaining tests build their own objects and share nothing.
    void SetUp() override {
        for (const char* k : {"a", "b", "c"}) col.Add(Variant(std::string("item ") + k), k);
    }
    // Every key's position names the item that holds it.
    void expectConsistent() {
        // Walks the positions from 1 and goes from position to key and back again. Items without a
        // key are skipped, since an empty key can't lead back to them.
        for (int32_t i = 1; i <= col.lngCount(); ++i) {
            std::string key = col.strClave(i);
            if (!key.empty()) {
                EXPECT_EQ(col.lngIndice(key), i);
                EXPECT_EQ(col.Item(Variant(key)), col.Item(Variant(i)));
            }
        }
    }
    clsColeccion col;
};

}  // namespace

TEST_F(ColeccionABC, RemoveByKeyKeepsPositionsTrue) {
    col.Remove(Variant("b"));
    EXPECT_EQ(col.lngCount(), 2);
    // With b gone, c moves from position 3 to 2, and the key lookup has to follow.
    EXPECT_EQ(col.lngIndice("c"), 2);
    EXPECT_EQ(col.strClave(2), "c");
    EXPECT_EQ(col.Item(Variant(int32_t{2})), Variant("item c"));
    expectConsistent();
    // The capital letter is deliberate: keys match without regard to case.
    col.Remove(Variant("C"));
    EXPECT_EQ(col.lngCount(), 1);
    EXPECT_EQ(col.strClave(1), "a");
}

TEST_F(ColeccionABC, RemoveByPosition) {
    col.Remove(Variant(int32_t{1}));
    EXPECT_EQ(col.lngIndice("b"), 1);
    EXPECT_EQ(col.lngIndice("c"), 2);
    EXPECT_EQ(col.lngIndice("a"), 0);
    expectConsistent();
    // A position past the end or an unknown key removes nothing and raises nothing.
    col.Remove(Variant(int32_t{9}));
    col.Remove(Variant("zz"));
    EXPECT_EQ(col.lngCount(), 2);
}

TEST_F(ColeccionABC, ItemsWithoutKeyCanBeRemovedByPosition) {
    // A key of blanks counts as no key, so the item is reachable by position alone.
    col.Add(Variant("free"), "   ");
    EXPECT_EQ(col.lngCount(), 4);
    EXPECT_EQ(col.strClave(4), "");
    col.Add(Variant("loose"));
    col.Remove(Variant(int32_t{2}));  // b
    // Removing b from a, b, c, free, loose leaves free at position 3, between c and loose.
    EXPECT_EQ(col.Item(Variant(int32_t{3})), Variant("free"));
    col.Remove(Variant(int32_t{3}));  // the first item without a key
    EXPECT_EQ(col.lngCount(), 3);
    EXPECT_EQ(col.Item(Variant(int32_t{3})), Variant("loose"));
    EXPECT_EQ(col.lngIndice("c"), 2);
    expectConsistent();
}

TEST_F(ColeccionABC, DuplicateKeysAndUnknownKeys) {
    // "B" equals the existing "b", so the item is dropped without an error and the first one
    // stays.
    col.Add(Variant("other"), "B");
    EXPECT_EQ(col.lngCount(), 3);
    EXPECT_EQ(col.Item(Variant("b")), Variant("item b"));
    EXPECT_TRUE(col.Item(Variant("zz")).isEmpty());
    EXPECT_TRUE(col.Item(Variant(int32_t{0})).isEmpty());
    EXPECT_EQ(col.lngIndice("zz"), 0);
    // The text "1" is looked up as a key and isn't read as position 1.
    EXPECT_EQ(col.lngIndice("1"), 0);  // always a key
    EXPECT_EQ(col.strClave(7), "");
    std::vector<Variant> items = col.NewEnum();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2], Variant("item c"));
}

TEST_F(ColeccionABC, ClearAndReuse) {
    col.Clear();
    EXPECT_EQ(col.lngCount(), 0);
    EXPECT_TRUE(col.NewEnum().empty());
    // Clearing has to forget the keys too, or this add would be refused as a duplicate.
    col.Add(Variant("again"), "a");
    EXPECT_EQ(col.lngCount(), 1);
    EXPECT_EQ(col.lngIndice("a"), 1);
}

TEST(TextoIdioma, FirstTrimmedTextPerCode) {
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_EQ(t.strTexto("C"), "");
    t.Add("C", "  Hola  ");
    // The first text for a code wins; this one is ignored and doesn't raise the count.
    t.Add("C", "Otra");
    t.Add("E", "Kaixo");
    EXPECT_EQ(t.strTexto("c"), "Hola");
    EXPECT_EQ(t.strTexto("E"), "Kaixo");
    EXPECT_EQ(t.strTexto("X"), "");
    EXPECT_EQ(t.intCount(), 2);
}

TEST(ColPropiedades, TypedReads) {
    CollectionPtr values = Collection::create();
    values->Add(Variant(""), "VACIO");
    values->Add(Variant::null(), "NULO");
    values->Add(Variant("12"), "TEXTO_NUMERO");
    values->Add(Variant("abc"), "TEXTO");
    values->Add(Variant(2.5), "MEDIO");
    values->Add(Variant(Currency::fromRaw(12345)), "IMPORTE");

    clsColPropiedades p;
    // Before a collection is attached, the existence test answers false while a direct read raises
    // an error.
    EXPECT_FALSE(p.booExiste(Variant("VACIO")));
    EXPECT_THROW(p.Propiedad(Variant("VACIO")), VbError);
    p.colPropiedades(values);

    // An empty string is a value, but Null is not, even though its key exists.
    EXPECT_TRUE(p.booTieneValor(Variant("VACIO")));
    EXPECT_FALSE(p.booTieneValor(Variant("NULO")));
    EXPECT_TRUE(p.booExiste(Variant("NULO")));
    EXPECT_FALSE(p.booExiste(Variant("NADA")));
    Variant out;
    EXPECT_TRUE(p.booExiste(Variant("TEXTO"), out));
    EXPECT_EQ(out, Variant("abc"));
    // A number is taken as a position from 1: the third entry is TEXTO_NUMERO.
    EXPECT_TRUE(p.booTieneValor(Variant(int32_t{3}), out));
    EXPECT_EQ(out, Variant("12"));

    // The typed reads turn a missing key into 0, whereas the plain read below raises an error for
    // the same key.
    EXPECT_EQ(p.lngPropiedad(Variant("NADA")), 0);
    EXPECT_EQ(p.strPropiedad(Variant("NULO")), "");
    EXPECT_EQ(p.lngPropiedad(Variant("TEXTO_NUMERO")), 12);
    EXPECT_EQ(p.intPropiedad(Variant("MEDIO")), 2);  // half to even
    EXPECT_DOUBLE_EQ(p.dblPropiedad(Variant("MEDIO")), 2.5);
    EXPECT_EQ(p.curPropiedad(Variant("IMPORTE")), Currency::fromRaw(12345));
    EXPECT_EQ(p.strPropiedad(Variant("TEXTO")), "abc");
    // Text that isn't a number raises an error here and doesn't fall back to 0 as a missing key
    // does.
    EXPECT_THROW(p.lngPropiedad(Variant("TEXTO")), VbError);
    EXPECT_THROW(p.Propiedad(Variant("NADA")), VbError);

    // The view shares the caller's collection.
    values->Add(Variant(int32_t{7}), "NUEVO");
    EXPECT_EQ(p.lngPropiedad(Variant("NUEVO")), 7);
}

TEST(Observer, EmptyOperationSets) {
    iObservable o;
    auto obs = std::make_shared<iObserver>();
    o.addObserver(obs, "k");
    o.setChanged();
    o.notifyObservers();
    obs->obsUpdate(Variant("x"));
    // Nothing was stored by the calls above: the count stays 0 and the changed flag false until a
    // derived class overrides them.
    EXPECT_EQ(o.countObserver(), 0);
    EXPECT_FALSE(o.hasChanged());
    o.deleteObserver(obs, "k");
    o.deleteObservers();
    o.clearChanged();
}
