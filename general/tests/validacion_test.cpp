// Validation state: storing texts and the rules that tie the verdicts together.
#include <gtest/gtest.h>

#include "general/validacion.h"

TEST(Validacion, EmptyTextHidesEarlierVerdicts) {
    clsValidacion v;
    v.strValor("12");
    EXPECT_TRUE(v.needsAnalysis());
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    v.booValor_Cambiado(false);
    EXPECT_TRUE(v.booValor_Correcto());

    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_FALSE(v.needsAnalysis());
}

TEST(Validacion, SameTextOnceAnalysedChangesNothing) {
    clsValidacion v;
    v.strValor("A");
    v.booFormato_Correcto(true);
    v.intError(7);
    v.booValor_Cambiado(false);
    v.strValor("A");
    EXPECT_TRUE(v.booFormato_Correcto());
    EXPECT_EQ(v.intError(), 7);
    // Case counts: a different case is a new text.
    v.strValor("a");
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.needsAnalysis());
}

TEST(Validacion, VerdictRules) {
    clsValidacion v;
    v.strValor("x");
    v.intError(3);
    v.booValor_Correcto(true);  // clears the error
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booValor_Correcto());  // needs the format verdict too
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    EXPECT_TRUE(v.booValor_Correcto());
    v.booFormato_Correcto(false);  // clears the value verdict
    v.booFormato_Correcto(true);
    EXPECT_FALSE(v.booValor_Correcto());
    v.intTag(5);
    v.strTag("t");
    EXPECT_EQ(v.intTag(), 5);
    EXPECT_EQ(v.strTag(), "t");
}
