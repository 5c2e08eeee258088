// Tax identifier validator: normalisation, padding, personal and legal-entity identifiers of
// each kind, control characters, error numbers and the kind getters.
#include <gtest/gtest.h>

#include "general/val_nif.h"

namespace {

// The setter that receives the text. Auto lets the validator pick the kind, while the other two
// force a personal or a legal-entity reading. The route matters: W1234567D passes through Auto and
// fails through Nif.
enum class Via { Auto, Nif, Cif };

struct NifCase {
    const char* typed;
    Via via;
    bool autoFormat;
    // The text after trimming, upper-casing and, with autoFormat, padding with zeros.
    const char* stored;  // strValor afterwards
    bool format;
    bool value;
    // Has to be read together with the verdicts: 12345678A has a wrong letter and still reports 0,
    // and 4 occurs both with a good and with a bad format.
    int error;
    // The letter worked out from the digits, not the typed one: 12345678A gives Z. It is empty
    // when the format is wrong.
    const char* letter;  // strLetra_Control
};

void assign(clsValNIF& v, const char* text, Via via) {
    if (via == Via::Nif)
        v.strValorNIF(text);
    else if (via == Via::Cif)
        v.strValorCIF(text);
    else
        v.strValor(text);
}

// A personal letter comes from the number modulo 23: 1234567 leaves 19, which is L. For a legal
// entity the digits in odd places are doubled and their own digits added: 1234567 gives 14, plus
// 12 from the even places, so 26, and 4 is missing to the next ten, which is 4 or D. A takes
// either form, P and N only the letter. Padding goes after a leading letter, so B123456 becomes
// B00123456, where 6 stands as the control and E was due.
const NifCase cases[] = {
    // Personal identifiers.
    {"  12345678z ", Via::Auto, false, "12345678Z", true, true, 0, "Z"},
    {"12345678A", Via::Auto, false, "12345678A", true, false, 0, "Z"},
    {"00000001R", Via::Auto, false, "00000001R", true, false, 0, ""},
    {"00000000T", Via::Auto, false, "00000000T", true, true, 0, "T"},
    {"X1234567L", Via::Auto, false, "X1234567L", true, true, 0, "L"},
    {"X123456AL", Via::Nif, false, "X123456AL", false, false, 5, ""},
    {"X123456AL", Via::Auto, false, "X123456AL", false, false, 4, ""},
    {"1234567A8", Via::Auto, false, "1234567A8", false, false, 3, ""},
    {"1234567A8", Via::Nif, false, "1234567A8", false, false, 5, ""},
    {"1234567890", Via::Auto, true, "1234567890", false, false, 1, ""},
    {"1234567L", Via::Auto, false, "1234567L", false, false, 2, ""},
    // Padding.
    {"1234567L", Via::Auto, true, "01234567L", true, true, 0, "L"},
    {"1234567", Via::Auto, true, "01234567", false, false, 2, ""},
    {"X123456S", Via::Auto, true, "X0123456S", true, true, 0, "S"},
    {"B123456", Via::Auto, true, "B00123456", true, false, 4, "E"},
    // Legal entities.
    {"A1234567D", Via::Auto, false, "A1234567D", true, true, 0, "D"},
    {"A12345674", Via::Auto, false, "A12345674", true, true, 0, "D"},
    {"P1234567D", Via::Auto, false, "P1234567D", true, true, 0, "D"},
    {"P12345674", Via::Auto, false, "P12345674", true, false, 4, "D"},
    {"N1234567D", Via::Auto, false, "N1234567D", true, true, 0, "D"},
    {"N12345674", Via::Auto, false, "N12345674", true, false, 4, "D"},
    {"A1234567X", Via::Auto, false, "A1234567X", true, false, 4, "D"},
    {"A1234567D", Via::Cif, false, "A1234567D", true, true, 0, "D"},
    {"12345678Z", Via::Cif, false, "12345678Z", false, false, 3, ""},
    {"Z1234567D", Via::Cif, false, "Z1234567D", false, false, 4, ""},
    {"A12345B7D", Via::Cif, false, "A12345B7D", false, false, 5, ""},
    // W stands in both lists: a personal letter or a legal-entity control both pass.
    {"W1234567L", Via::Auto, false, "W1234567L", true, true, 0, "L"},
    {"W1234567D", Via::Auto, false, "W1234567D", true, true, 0, "D"},
    {"W12345674", Via::Auto, false, "W12345674", true, true, 0, "D"},
    {"W1234567Q", Via::Auto, false, "W1234567Q", true, false, 0, "L"},
    {"W1234567D", Via::Nif, false, "W1234567D", true, false, 0, "L"},
    // Blank texts are not analysed.
    {"   ", Via::Auto, true, "", false, false, 0, ""},
};

}  // namespace

TEST(ValNIF, Table) {
    for (const NifCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Some texts appear in several rows with different setters. A validator keeps its first
        // result when it gets the same text again, so a shared one would spoil the later row.
        clsValNIF v;
        // Before the text, since padding takes place while the text is analysed.
        v.booAutoFormato(c.autoFormat);
        assign(v, c.typed, c.via);
        EXPECT_EQ(v.strValor(), c.stored);
        EXPECT_EQ(v.booFmt_Correcto(), c.format);
        EXPECT_EQ(v.booVal_Correcto(), c.value);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strLetra_Control(), c.letter);
    }
}

TEST(ValNIF, ControlDigitOfLegalEntities) {
    // One validator takes all the texts, so each assignment also has to replace the control
    // characters of the one before.
    clsValNIF v;
    v.strValorCIF("A12345674");
    EXPECT_EQ(v.strDigito_Control(), "4");
    v.strValorCIF("N12345674");
    // An N identifier accepts only a letter, so there is no control digit to offer, and the 4 of
    // the previous text must be gone.
    EXPECT_EQ(v.strDigito_Control(), "");
    v.strValorCIF("B00000000");
    // The digits add up to 0, a full ten already, so the control is 0 and not 10. J is the letter
    // for 0, and B accepts both.
    EXPECT_EQ(v.strDigito_Control(), "0");
    EXPECT_EQ(v.strLetra_Control(), "J");
    EXPECT_TRUE(v.booVal_Correcto());
    v.strValorCIF("B0000000J");
    EXPECT_TRUE(v.booVal_Correcto());
}

TEST(ValNIF, KindGetters) {
    using Getter = bool (clsValNIF::*)() const;
    struct KindCase {
        const char* text;
        Getter getter;
        bool pf;
    };
    // The number 1234567 is reused, so the last letter alone tells the reading: L is its personal
    // control and D its legal-entity one. W appears twice for that reason, once as each.
    const KindCase kinds[] = {
        {"12345678Z", &clsValNIF::booPFNormal, true},
        {"K1234567L", &clsValNIF::booPFMenorDeEdad, true},
        {"L1234567L", &clsValNIF::booPFResidenteEnExtranjero, true},
        {"X1234567L", &clsValNIF::booPFExtranjeroConNie, true},
        {"M1234567L", &clsValNIF::booPFExtranjeroConNieNoResidente, true},
        {"T1234567L", &clsValNIF::booPFExtranjeroSinNie, true},
        {"W1234567L", &clsValNIF::booPFProvisionalToz, true},
        {"A1234567D", &clsValNIF::booPJSociedadAnonima, false},
        {"B1234567D", &clsValNIF::booPJSociedadLimitada, false},
        {"C1234567D", &clsValNIF::booPJSociedadColectiva, false},
        {"D1234567D", &clsValNIF::booPJSociedadComanditaria, false},
        {"E1234567D", &clsValNIF::booPJComunidadDeBienes, false},
        {"F1234567D", &clsValNIF::booPJSociedadCooperativa, false},
        {"G1234567D", &clsValNIF::booPJAsociacion, false},
        {"H1234567D", &clsValNIF::booPJComunidadDePropietarios, false},
        {"N1234567D", &clsValNIF::booPJEntidadNoResidente, false},
        {"P1234567D", &clsValNIF::booPJCorporacionLocal, false},
        {"Q1234567D", &clsValNIF::booPJOrganismoAutonomo, false},
        {"S1234567D", &clsValNIF::booPJOrganoDeLaAdministracion, false},
        {"W1234567D", &clsValNIF::booPJProvisionalToz, false},
    };
    // A getter for a new kind belongs in this list as well, or the count below cannot notice it.
    // booPJOrganismoEstatalLocal stays out: it groups the kinds P, Q and S and would bring their
    // count to two.
    const Getter all[] = {
        &clsValNIF::booPFNormal,
        &clsValNIF::booPFMenorDeEdad,
        &clsValNIF::booPFResidenteEnExtranjero,
        &clsValNIF::booPFExtranjeroConNie,
        &clsValNIF::booPFExtranjeroConNieNoResidente,
        &clsValNIF::booPFExtranjeroSinNie,
        &clsValNIF::booPFProvisionalToz,
        &clsValNIF::booPJSociedadAnonima,
        &clsValNIF::booPJSociedadLimitada,
        &clsValNIF::booPJSociedadColectiva,
        &clsValNIF::booPJSociedadComanditaria,
        &clsValNIF::booPJComunidadDeBienes,
        &clsValNIF::booPJSociedadCooperativa,
        &clsValNIF::booPJAsociacion,
        &clsValNIF::booPJComunidadDePropietarios,
        &clsValNIF::booPJEntidadNoResidente,
        &clsValNIF::booPJCorporacionLocal,
        &clsValNIF::booPJOrganismoAutonomo,
        &clsValNIF::booPJOrganoDeLaAdministracion,
        &clsValNIF::booPJProvisionalToz,
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(k.text);
        clsValNIF v;
        v.strValor(k.text);
        // Stops the test here, because the kind getters are checked only for identifiers that
        // pass.
        ASSERT_TRUE(v.booVal_Correcto());
        EXPECT_EQ(v.booPF(), k.pf);
        EXPECT_EQ(v.booPJ(), !k.pf);
        int trueCount = 0;
        for (Getter g : all) trueCount += (v.*g)() ? 1 : 0;
        // Exactly one kind may claim the identifier. With the next check, that one is the expected
        // getter, so an overlap between two kinds shows up too.
        EXPECT_EQ(trueCount, 1);
        EXPECT_TRUE((v.*k.getter)());
        bool estatal = k.text[0] == 'P' || k.text[0] == 'Q' || k.text[0] == 'S';
        EXPECT_EQ(v.booPJOrganismoEstatalLocal(), estatal);
    }
    clsValNIF failed;
    // Eight digits without a letter fail the format, and then no kind may be claimed at all.
    failed.strValor("12345678");
    for (Getter g : all) EXPECT_FALSE((failed.*g)());
}

// A W identifier that fails as a person and then as a legal entity keeps the personal
// analysis whole: its kind, type mark, control characters and error.
TEST(ValNIF, FailedLegalEntityTryOfAWLeavesThePersonalKind) {
    // The reference: this setter tries only the personal reading. Its control characters and error
    // are compared below instead of being written out by hand.
    clsValNIF personal;
    personal.strValorNIF("W1234567Q");
    clsValNIF v;
    // The digits call for L as a person and for D or 4 as a legal entity, so Q fails both tries.
    // The second try must not leave its own marks behind.
    v.strValor("W1234567Q");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_TRUE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    EXPECT_TRUE(v.booPFProvisionalToz());
    EXPECT_FALSE(v.booPJProvisionalToz());
    EXPECT_FALSE(v.booPJOrganismoEstatalLocal());
    EXPECT_EQ(v.strLetra_Control(), personal.strLetra_Control());
    EXPECT_EQ(v.strDigito_Control(), personal.strDigito_Control());
    EXPECT_EQ(v.intError(), personal.intError());
}

TEST(ValNIF, SameTextKeepsFirstResult) {
    clsValNIF v;
    v.strValor("W1234567L");
    EXPECT_TRUE(v.booPFProvisionalToz());
    // After trimming and upper-casing this is the stored text, so it is not analysed again. A
    // legal-entity reading would expect D or 4 and reject the L, so a valid person proves that the
    // first result was kept.
    v.strValorCIF("w1234567l ");
    EXPECT_TRUE(v.booPF());
    EXPECT_TRUE(v.booVal_Correcto());
}

TEST(ValNIF, UnknownKind) {
    clsValNIF v;
    v.booAutoFormato(true);
    // With the kind unknown, a text is upper-cased and accepted whatever its shape. Padding is
    // left out although it is switched on, and no person or entity is claimed.
    v.booDesconocido(true);
    v.strValor("abc");
    EXPECT_EQ(v.strValor(), "ABC");  // no padding
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPFNormal());
    // Back to known kinds: analysed again at once, now padded.
    v.booDesconocido(false);
    // Six zeros go in after the leading letter to reach nine characters. The B then stands where a
    // legal entity needs a digit, which is error 5, as for A12345B7D in the table.
    EXPECT_EQ(v.strValor(), "A000000BC");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 5);
}
