// Checks over the built local database: one term for one thing in the Basque texts, and one
// spelling of "periodo" in the Spanish ones.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db.h"

namespace {

namespace fs = std::filesystem;

struct Texto {
    std::string donde;  // table and row, for the failure message
    std::string cas;
    std::string eus;
};

std::string bdLocal() {
    const char* env = std::getenv("KESTRO_BIN");
    std::string bin = env ? env : fs::read_symlink("/proc/self/exe").parent_path().string();
    return bin + "/ZORP_BDL.MDB";
}

// Every user text of the catalogue, in both languages.
std::vector<Texto> textos() {
    auto bd = db::Database::open(bdLocal(), false, true);
    struct Fuente {
        const char* sql;
    };
    const Fuente fuentes[] = {
        {"SELECT 'MENSAJES ' || OBJETO || ' ' || CODIGO, TXT_CAS, TXT_EUS FROM MENSAJES"},
        {"SELECT 'PANTALLAS ' || PANTALLA, TXT_CAS, TXT_EUS FROM PANTALLAS"},
        {"SELECT 'PANTALLAS_TEXTOS ' || PANTALLA || ' ' || CONTROL, TXT_CAS, TXT_EUS"
         " FROM PANTALLAS_TEXTOS"},
        {"SELECT 'OBJETOS ' || OBJETO || ' ' || CAMPO, DES_CAS, DES_EUS FROM OBJETOS"},
    };
    std::vector<Texto> todos;
    for (const auto& f : fuentes) {
        auto rs = bd->openRecordset(f.sql);
        for (; !rs.eof(); rs.moveNext()) {
            todos.push_back({rs.field(0).text, rs.field(1).text, rs.field(2).text});
        }
    }
    return todos;
}

TEST(TextosCatalogo, TheCatalogueHasTexts) {
    // A check over nothing would pass: the built database must be there and full.
    ASSERT_TRUE(fs::exists(bdLocal())) << bdLocal();
    EXPECT_GT(textos().size(), 200u);
}

TEST(TextosCatalogo, BasqueTextsUseOneTermForOneThing) {
    struct Termino {
        const char* patron;
        const char* enLugarDe;
    };
    const Termino prohibidos[] = {
        {"[Aa]itorle", "aitortzailea"},
        {"B\\.E\\.(?!Z)", "errekargua / errek."},
        {"B\\.E\\.Z\\.", "BEZ"},
        // A label or heading left in Spanish; a bare stem inside a sentence is good Basque.
        {"(^|\\s)Serie(:|$)", "seriea"},
        {"mantentzea", "kudeaketa"},
        {"\\bIFZ\\b", "I.F.Z."},
        {"[Zz]erga (egoera|oinarri)", "zerga-egoera, zerga-oinarria"},
        {"[Bb]aliokidetasun errekargu", "baliokidetasun-errekargua"},
        {"Berrakt\\.", "Berraktibatu"},
        {"Honek zuzendua", "Zuzentzailea"},
        {"^Orria:", "Orrialdea:"},
        {"Gorde +eta +(Kopia|Irten)", "Gorde eta kopia egin / Gorde eta irten"},
        {"Erregistro Liburu", "erregistro-liburuak"},
        {"Zuzendutakoak", "Zuzentzaileak"},
    };
    const auto todos = textos();
    for (const auto& t : prohibidos) {
        const std::regex re(t.patron);
        for (const auto& x : todos) {
            EXPECT_FALSE(std::regex_search(x.eus, re))
                << x.donde << ": \"" << x.eus << "\" uses " << t.patron << ", say " << t.enLugarDe;
        }
    }
}

TEST(TextosCatalogo, SpanishTextsSpellPeriodoOneWay) {
    // The fixed captions of the design keep their accent; every text of ours says "Periodo".
    const std::vector<std::string> fijos = {"PANTALLAS_TEXTOS F_SEL_FAC fra_1",
                                            "PANTALLAS F_SEL_PERIODO"};
    for (const auto& x : textos()) {
        if (std::find(fijos.begin(), fijos.end(), x.donde) != fijos.end()) continue;
        EXPECT_EQ(x.cas.find("Período"), std::string::npos) << x.donde << ": " << x.cas;
        EXPECT_EQ(x.cas.find("período"), std::string::npos) << x.donde << ": " << x.cas;
    }
}

}  // namespace
