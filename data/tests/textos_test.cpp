// Checks over the built local database: one term for one thing in both languages, one spelling
// of "periodo" in the Spanish texts of ours, and the design's own captions kept word for word.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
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
        // "guztira" is the heading and takes no adjective: the noun is "guztizkoa".
        {"Guztira (ez-)?kengarri", "Guztizko kengarria / Guztizko ez-kengarria"},
        {"\\bbEZ", "BEZ"},
        {"[Gg]rabatu", "gorde"},
        {"\\b[Dd]esk\\.", "deskontuak (\"desk.\" reads as a discount and as a description)"},
        // The listings' observation columns hold what the user typed as the line's observation.
        {"[Dd]eskribapen", "oharra / oharrak"},
        {"lerroaren guztizko", "the rate of the line: Guztira %4, Guztira (tasarik gabe)"},
        {"Aldea: [A-Z][a-z]", "lower case after the colon: Aldea: zerga-oinarria"},
        {"N\\.V\\. (kuota|tasa)", "kuota N.V., tasa N.V."},
        {"(^|\\s)(Ohar|Tasa|tasa) (ez-)?kengarri", "Oharra %4 (zati kengarria)"},
        {"\\d ?%", "%4, %1,75: the per cent sign before the number"},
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

TEST(TextosCatalogo, SpanishTextsUseOneTermForOneThing) {
    struct Termino {
        const char* patron;
        const char* enLugarDe;
    };
    const Termino prohibidos[] = {
        {"Total línea", "the rate of the line: Total 4 %, Total sin tipo"},
        {"\\bgrabar", "guardar"},
        // The part of the invoice is deductible, not its observation or its rate.
        {"(Observación|Tipo)( R\\.E\\.)? (no )?deducible", "Observación 4 % (parte deducible)"},
    };
    const auto todos = textos();
    for (const auto& t : prohibidos) {
        const std::regex re(t.patron);
        for (const auto& x : todos) {
            EXPECT_FALSE(std::regex_search(x.cas, re))
                << x.donde << ": \"" << x.cas << "\" uses " << t.patron << ", say " << t.enLugarDe;
        }
    }
}

TEST(TextosCatalogo, RectificationMessagesNameTheEditorsSections) {
    // The editor's two sections are framed «Emitida» (previous values) and «Rectificada» (new
    // ones): a message that names them otherwise points the user at the wrong one.
    struct Caso {
        const char* donde;
        std::vector<const char*> cas;
        std::vector<const char*> eus;
    };
    const Caso casos[] = {
        {"MENSAJES ERR 8", {"«Emitida»"}, {"«Igorritakoa»"}},
        {"MENSAJES ERR 17", {"«Emitida»", "«Rectificada»"}, {"«Igorritakoa»", "«Zuzendutakoa»"}},
        {"MENSAJES ERR 19", {"«Emitida»", "«Rectificada»"}, {"«Igorritakoa»", "«Zuzendutakoa»"}},
    };
    const auto todos = textos();
    for (const Caso& c : casos) {
        auto x = std::find_if(todos.begin(), todos.end(),
                              [&](const Texto& t) { return t.donde == c.donde; });
        ASSERT_NE(x, todos.end()) << c.donde;
        for (const char* s : c.cas) EXPECT_NE(x->cas.find(s), std::string::npos) << x->cas;
        for (const char* s : c.eus) EXPECT_NE(x->eus.find(s), std::string::npos) << x->eus;
    }
}

TEST(TextosCatalogo, SpanishTextsSpellPeriodoOneWay) {
    // The fixed captions of the design keep their words and accent; every text of ours says
    // "Periodo".
    struct Fijo {
        const char* donde;
        const char* cas;
    };
    const Fijo fijos[] = {
        {"PANTALLAS_TEXTOS F_SEL_FAC fra_1", "Período"},
        {"PANTALLAS F_SEL_PERIODO", "Selección del Período"},
        {"PANTALLAS_TEXTOS F_SEL_PERIODO lbl_0", "Seleccione un período:"},
        {"PANTALLAS_TEXTOS F_SERIES fraCambioSerie_0", "Cambiar Serie"},
    };
    long vistos = 0;
    for (const auto& x : textos()) {
        auto f = std::find_if(std::begin(fijos), std::end(fijos),
                              [&](const Fijo& g) { return x.donde == g.donde; });
        if (f != std::end(fijos)) {
            EXPECT_EQ(x.cas, f->cas) << x.donde;
            ++vistos;
            continue;
        }
        EXPECT_EQ(x.cas.find("Período"), std::string::npos) << x.donde << ": " << x.cas;
        EXPECT_EQ(x.cas.find("período"), std::string::npos) << x.donde << ": " << x.cas;
    }
    EXPECT_EQ(vistos, static_cast<long>(std::size(fijos)));
}

}  // namespace
