// The compact listing line answers its keys as a keyed collection of the same cells would.
#include <gtest/gtest.h>

#include <functional>

#include "app/listings/LineaListado.h"
#include "app/listings/listado_en_disco.h"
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

// ---- the spooled listing ----

namespace spool {

// The cells of every spooled line, by position, as the printer reads them back.
std::vector<std::vector<std::string>> leidas(ListadoEnDisco& s, const DisenoLinea& d) {
    std::vector<std::vector<std::string>> r;
    s.recorrer([&](const LineaListado& l) {
        std::vector<std::string> celdas;
        for (size_t c = 0; c < d.columnas(); ++c) {
            std::string_view t = "<falta>";
            l.celda(d.contador(c), t);
            celdas.emplace_back(t);
        }
        r.push_back(celdas);
    });
    return r;
}

}  // namespace spool

TEST(ListadoEnDisco, LinesComeBackInOrderWithTheirOwnCellsAndATrimKeepsTheFirstOnes) {
    auto diseno = std::make_shared<const DisenoLinea>(std::vector<int32_t>{3, 1, 12});
    using Filas = std::vector<std::vector<std::string>>;
    // A long line, then shorter ones, a blank one and one that lacks a cell: the line that
    // is read back into is reused and must hold only the cells of the line read.
    const Filas lineas = {
        {"B12345678", "Nombre muy largo de un cliente de la empresa", "1.234,50"},
        {"", "", ""},
        {"X", "ñ", "-0,25"},
        {"Y", "<falta>", "7,00"}};
    ListadoEnDisco s;
    EXPECT_EQ(s.lineas(), 0);
    EXPECT_TRUE(spool::leidas(s, *diseno).empty());
    for (const auto& celdas : lineas) {
        auto l = std::make_shared<LineaListado>(diseno);
        for (size_t c = 0; c < celdas.size(); ++c)
            if (celdas[c] != "<falta>") l->AddEn(celdas[c], c);
        s.anadir(l);
    }
    EXPECT_EQ(s.lineas(), 4);
    EXPECT_EQ(spool::leidas(s, *diseno), lineas);
    // Read twice, the same lines; then lines added after a read follow the old ones.
    EXPECT_EQ(spool::leidas(s, *diseno), lineas);
    struct Caso {
        long recorte;
        long quedan;
    } casos[] = {{9, 4}, {4, 4}, {3, 3}, {1, 1}, {0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recorte);
        s.recortar(c.recorte);
        EXPECT_EQ(s.lineas(), c.quedan);
        EXPECT_EQ(spool::leidas(s, *diseno), Filas(lineas.begin(), lineas.begin() + c.quedan));
    }
    auto otra = std::make_shared<LineaListado>(diseno);
    otra->AddEn("Z", 0);
    s.anadir(otra);
    EXPECT_EQ(spool::leidas(s, *diseno), (Filas{{"Z", "<falta>", "<falta>"}}));
    // A line of another design is refused.
    auto ajena = std::make_shared<LineaListado>(
        std::make_shared<const DisenoLinea>(std::vector<int32_t>{3, 1, 12}));
    EXPECT_EQ(errorDe([&] { s.anadir(ajena); }), 5);
    EXPECT_EQ(s.lineas(), 1);
}
