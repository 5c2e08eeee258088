// The compact listing line answers its keys as a keyed collection of the same cells would.
#include <gtest/gtest.h>

#include <functional>

#include "app/listings/LineaListado.h"
#include "platform/collection.h"
#include "platform/error.h"

namespace {

long errorDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(LineaListado, FindsEachCellByItsKeyAsACollectionWould) {
    // Counters out of order, as a record type may number its columns.
    auto diseno = std::make_shared<const DisenoLinea>(std::vector<int32_t>{3, 1, 12, 2});
    LineaListado l(diseno);
    Collection c;
    const char* textos[] = {"A", "", "  con blancos ", "1.234,50"};
    for (size_t i = 0; i < 4; ++i) {
        l.AddEn(textos[i], i);
        c.Add(Variant(textos[i]), "K_" + std::to_string(diseno->contador(i)));
    }
    EXPECT_EQ(l.Count(), c.Count());
    struct Caso {
        const char* clave;
        long error;  // 0: found
    } casos[] = {{"K_3", 0},  {"K_1", 0},  {"k_12", 0}, {"K_2", 0}, {"K_4", 5}, {"K_0", 5},
                 {"K_03", 5}, {"K_3 ", 5}, {"3", 5},    {"K_", 5},  {"", 5},    {"K_-3", 5}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.clave);
        std::string deLinea, deColeccion;
        EXPECT_EQ(errorDe([&] { deLinea = std::string(l.Item(k.clave)); }), k.error);
        EXPECT_EQ(errorDe([&] { deColeccion = c.Item(k.clave).toString(); }), k.error);
        EXPECT_EQ(deLinea, deColeccion);
        Variant v(std::make_shared<LineaListado>(l));
        if (!k.error) {
            EXPECT_EQ(celdaListado(v, k.clave), deColeccion);
        }
    }
    std::string_view t;
    ASSERT_TRUE(l.celda(12, t));
    EXPECT_EQ(t, "  con blancos ");
    EXPECT_FALSE(l.celda(7, t));
}

TEST(LineaListado, ACellNotAddedIsMissingAndAKeyTwiceIsRefused) {
    // Two columns without counter share the key K_0: the second is refused, as in a
    // keyed collection, and the first keeps its text.
    auto diseno = std::make_shared<const DisenoLinea>(std::vector<int32_t>{5, 0, 0, 6});
    LineaListado l(diseno);
    l.AddEn("cinco", 0);
    l.AddEn("primero", 1);
    EXPECT_EQ(errorDe([&] { l.AddEn("segundo", 2); }), vberr::DuplicateKey);
    EXPECT_EQ(errorDe([&] { l.Add("otra vez", "K_5"); }), vberr::DuplicateKey);
    EXPECT_EQ(errorDe([&] { l.Add("fuera", "K_9"); }), vberr::InvalidCall);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Item("K_0"), "primero");
    EXPECT_EQ(l.Item("K_5"), "cinco");
    EXPECT_EQ(errorDe([&] { l.Item("K_6"); }), vberr::InvalidCall);  // never added
    l.Add("seis", "K_6");
    EXPECT_EQ(l.Item("K_6"), "seis");
}

}  // namespace
