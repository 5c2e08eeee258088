// Date validator: every accepted form, the century of short years, the value check, the
// layouts and the settings that re-analyse the text.
#include <gtest/gtest.h>

#include <optional>

#include "general/val_fecha.h"
#include "platform/date.h"
#include "platform/msgbox.h"

namespace {

// One typed text and what the validator must report for it. The format verdict covers the shape
// and the value verdict the calendar and year limits, so a row can have a good format and a bad
// value.
struct DateCase {
    const char* text;
    bool format;
    bool value;
    // In these rows 1 to 4 are faults of shape. 10 is a day outside 1 to 31, 11 a month outside 1
    // to 12, 12 and 13 a year above or below the limits. 14, 15 and 16 are a day 31, 30 or 29 that
    // the month lacks.
    int error;
    // The parts stay readable when only the value is wrong, as in 31/02/2003. They are 0 when the
    // shape is wrong.
    int day, month, yearWithCentury;
};

// Without separators, day and month take two digits each, so 1252003 reads as day 12, month 52,
// and fails with 11. A second separator may be left out but may not differ from the first. A
// three-digit year lands between 1500 and 2499: 499 gives 2499 and 500 gives 1500. Four digits are
// taken as typed, so 1499 and 2501 fall outside the default limits.
const DateCase dayFirst[] = {
    {"12/05/2003", true, true, 0, 12, 5, 2003},
    {"12-05-2003", true, true, 0, 12, 5, 2003},
    {"12.05.2003", true, true, 0, 12, 5, 2003},
    {"1/5/3", true, true, 0, 1, 5, 2003},
    {"1/5/2003", true, true, 0, 1, 5, 2003},
    {"12052003", true, true, 0, 12, 5, 2003},
    {"12/052003", true, true, 0, 12, 5, 2003},
    {"12/05-2003", false, false, 2, 0, 0, 0},
    {"1252003", true, false, 11, 12, 52, 2003},
    {" 12/05/2003", false, false, 1, 0, 0, 0},
    {"12/05/2003 ", false, false, 3, 0, 0, 0},
    // Calendar.
    {"29/02/2000", true, true, 0, 29, 2, 2000},
    {"29/02/1900", true, false, 16, 29, 2, 1900},
    {"29/02/2004", true, true, 0, 29, 2, 2004},
    {"29/02/2003", true, false, 16, 29, 2, 2003},
    {"30/02/2003", true, false, 15, 30, 2, 2003},
    {"31/02/2003", true, false, 14, 31, 2, 2003},
    {"31/04/2003", true, false, 14, 31, 4, 2003},
    {"31/12/2003", true, true, 0, 31, 12, 2003},
    {"00/05/2003", true, false, 10, 0, 5, 2003},
    {"12/00/2003", true, false, 11, 12, 0, 2003},
    {"32/01/2003", true, false, 10, 32, 1, 2003},
    {"12/13/2003", true, false, 11, 12, 13, 2003},
    // Short years.
    // Two digits: 00-50 this century, 51-99 the last one.
    {"12/05/99", true, true, 0, 12, 5, 1999},
    {"12/05/51", true, true, 0, 12, 5, 1951},
    {"12/05/50", true, true, 0, 12, 5, 2050},
    {"12/05/03", true, true, 0, 12, 5, 2003},
    {"12/05/04", true, true, 0, 12, 5, 2004},
    {"05/03/08", true, true, 0, 5, 3, 2008},
    {"12/05/00", true, true, 0, 12, 5, 2000},
    {"12/05/3", true, true, 0, 12, 5, 2003},
    {"12/05/499", true, true, 0, 12, 5, 2499},
    {"12/05/500", true, true, 0, 12, 5, 1500},
    {"12/05/1499", true, false, 13, 12, 5, 1499},
    {"12/05/2501", true, false, 12, 12, 5, 2501},
    // Shape.
    {"12/05/20031", false, false, 4, 0, 0, 0},
    {"12/05/2003/", false, false, 3, 0, 0, 0},
    {"/", false, false, 1, 0, 0, 0},
    {"123/05/2003", false, false, 2, 0, 0, 0},
    {"12//05/2003", false, false, 2, 0, 0, 0},
    {"12x05x2003", false, false, 1, 0, 0, 0},
    {"ab", false, false, 1, 0, 0, 0},
};

// Compares the results for a text the caller has already assigned, after any change of settings.
// The trace names the text in a failure, and the EXPECT checks let one row report all its
// differences.
void expectCase(clsValFecha& v, const DateCase& c) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(v.booFmt_Correcto(), c.format);
    EXPECT_EQ(v.booVal_Correcto(), c.value);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.intDia(), c.day);
    EXPECT_EQ(v.intMes(), c.month);
    EXPECT_EQ(v.intAno_con_siglo(), c.yearWithCentury);
}

}  // namespace

TEST(ValFecha, NewObject) {
    clsValFecha v;
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    // No error is not the same as a valid date: with no text yet, both verdicts are false and the
    // number is still 0.
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.Formato(), tipffDDMMAAAA);
    EXPECT_EQ(v.strSeparadores_Validos(), "/-.");
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2500);
    // This layout returns a Variant, which is empty here rather than holding an empty string.
    EXPECT_TRUE(v.strFecha_aammdd().isEmpty());
}

TEST(ValFecha, DayFirst) {
    for (const DateCase& c : dayFirst) {
        // A new validator for each row, so no date, error or separator carries over from the row
        // before.
        clsValFecha v;
        v.strValor(c.text);
        expectCase(v, c);
    }
}

TEST(ValFecha, AnySeparatorWhenTheListIsEmpty) {
    clsValFecha v;
    // With the default list the same text fails with error 1, as a row of the day-first table
    // shows. An empty list lifts the restriction instead of forbidding separators.
    v.strSeparadores_Validos("");
    v.strValor("12x05x2003");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "x");
}

TEST(ValFecha, YearFirst) {
    // Error numbers depend on the order of the fields: a trailing separator gives 1 here but 3
    // when the day comes first.
    const DateCase cases[] = {
        {"2003/05/12", true, true, 0, 12, 5, 2003}, {"03/5/12", true, true, 0, 12, 5, 2003},
        {"20030512", true, true, 0, 12, 5, 2003},   {"2003//05/12", false, false, 2, 0, 0, 0},
        {"2003/05/12/", false, false, 1, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        clsValFecha v;
        v.Formato(tipffaaaammdd);
        v.strValor(c.text);
        expectCase(v, c);
    }
    clsValFecha v;
    v.Formato(tipffaaaammdd);
    v.strValor("2003/05/12");
    // The layouts without an order in their name follow the format in force, so the year leads
    // here. In the day-first order strFecha starts with the day.
    EXPECT_EQ(v.strFecha(), "20030512");
    EXPECT_EQ(v.strFechaS(), "2003/05/12");
    // Any other order reads nothing and reports no error.
    v.Formato(static_cast<tipFormatoFecha>(7));
    // The text was not assigned again: changing the format alone analyses it anew, and the date
    // read before is dropped.
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strFecha(), "");
}

TEST(ValFecha, Layouts) {
    clsValFecha v;
    // One-digit day and month and a two-digit year, so that the typed parts differ from the padded
    // ones: strDia gives 5 and strDia_dd gives 05. The hyphen shows that the layouts reuse the
    // typed separator.
    v.strValor("5-5-03");
    ASSERT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strFechaS_ddmmaa(), "05-05-03");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "05-05-2003");
    EXPECT_EQ(v.strFechaS_aammdd(), "03-05-05");
    EXPECT_EQ(v.strFechaS_aaaammdd(), "2003-05-05");
    EXPECT_EQ(v.strFecha_ddmmaa(), "050503");
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "05052003");
    EXPECT_EQ(v.strFecha_aammdd(), Variant("030505"));
    EXPECT_EQ(v.strFecha_aaaammdd(), "20030505");
    EXPECT_EQ(v.strFecha(), "05052003");
    EXPECT_EQ(v.strFechaS(), "05-05-2003");
    EXPECT_EQ(v.strDia(), "5");
    EXPECT_EQ(v.strDia_dd(), "05");
    EXPECT_EQ(v.strMes_mm(), "05");
    EXPECT_EQ(v.strAno(), "03");
    // The year as typed, without its century; intAno_con_siglo is the one that gives 2003.
    EXPECT_EQ(v.intAno(), 3);
    EXPECT_EQ(v.strAno_aa(), "03");
    EXPECT_EQ(v.strAno_aaaa(), "2003");
    EXPECT_EQ(v.strAno_con_Siglo(), "2003");
    EXPECT_EQ(v.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(v.intNum_Digitos_Mes(), 1);
    EXPECT_EQ(v.intNum_Digitos_Ano(), 2);
    // The argument's first character; omitted, empty or a space: the one typed.
    EXPECT_EQ(v.strFechaS_ddmmaaaa(Variant(".x")), "05.05.2003");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(Variant("")), "05-05-2003");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(Variant(" ")), "05-05-2003");

    // With no separator typed, the layouts fall back on a slash. strSeparador then returns a digit
    // of the text, so booHay_Separador has to be asked first.
    v.strValor("05052003");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "05/05/2003");
    EXPECT_EQ(v.strSeparador(), "0");
    EXPECT_FALSE(v.booHay_Separador());

    // An impossible date that is well formed still gives its layouts.
    v.strValor("31/02/2003");
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "31022003");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 14);
}

TEST(ValFecha, EmptyTextAfterADate) {
    clsValFecha v;
    v.strValor("12/05/2003");
    // An empty text must clear the parts of the earlier date, not just its verdicts, and it counts
    // as no error.
    v.strValor("");
    EXPECT_EQ(v.intDia(), 0);
    EXPECT_EQ(v.strDia(), "");
    EXPECT_EQ(v.strFechaS_ddmmaaaa(), "");
    EXPECT_TRUE(v.strFecha_aammdd().isEmpty());
    EXPECT_EQ(v.strSeparador(), "");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
}

TEST(ValFecha, YearLimitsReanalyse) {
    clsValFecha v;
    v.strValor("12/05/2003");
    ASSERT_TRUE(v.booVal_Correcto());
    // Setting a limit checks the stored text again without a new assignment: 2003 is now above
    // 2002.
    v.intAno_Mayor_Valido(2002);
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 12);
    // 1499 and 2501 lie outside the widest range, 1500 to 2500, and 1500 is not above the current
    // lowest year. Such values leave the limit as it was.
    for (int16_t ignored : {int16_t{1499}, int16_t{2501}, int16_t{1500}}) {
        v.intAno_Mayor_Valido(ignored);
        EXPECT_EQ(v.intAno_Mayor_Valido(), 2002);
    }
    v.intAno_Menor_Valido(2002);  // not below the highest: ignored
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    v.intAno_Menor_Valido(2001);
    EXPECT_EQ(v.intAno_Menor_Valido(), 2001);
    // The lowest year is 2001 by now, so the range becomes 2001 to 2500 and 2003 is valid again.
    // Raising the lowest to 2004 then shuts it out from below.
    v.intAno_Mayor_Valido(2500);
    EXPECT_TRUE(v.booVal_Correcto());
    v.intAno_Menor_Valido(2004);
    EXPECT_EQ(v.intError(), 13);
}

TEST(ValFecha, FailuresInAGetterShowTheirBox) {
    // In place before the getter runs, because the box that the getter shows is read back from
    // here.
    ui::ScriptedMessageBoxes boxes;
    clsValFecha v;
    v.strValor("12/05/2003");
    // A null separator makes the getter fail. It shows its box and returns an empty text instead
    // of letting the failure reach the caller.
    EXPECT_EQ(v.strFechaS_ddmmaa(Variant::null()), "");
    // ASSERT, because the lines below index the first box.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Get_strFechaS_ddmmaa");
    EXPECT_EQ(boxes.shown()[0].style, 10);
    // A failed getter overwrites the error number of the last analysis, so 100 can stand beside a
    // valid date.
    EXPECT_EQ(v.intError(), 100);
    EXPECT_TRUE(v.booVal_Correcto());  // the verdicts stay
}

namespace {

// The readers of dates (screens, SQL builder, application) take a text by the platform's
// day-first reading: it must accept exactly what this validator accepts, with the same date,
// so that a date the check lets through is a date the program can store.
TEST(ValFechaReaders, TheDayFirstReadingAcceptsWhatTheValidatorAccepts) {
    ui::ScriptedMessageBoxes boxes;
    // True when both readers give the same verdict and, for an accepted text, the same day, month
    // and year. When both reject there is no date to compare, and testing d first keeps the empty
    // optional from being read.
    auto same = [](const std::string& t) {
        clsValFecha v;
        v.strValor(t);
        std::optional<Date> d = Date::readDayFirst(t);
        if (v.booVal_Correcto() != d.has_value()) return false;
        return !d
               || (d->day() == v.intDia() && d->month() == v.intMes()
                   && d->year() == v.intAno_con_siglo());
    };
    // No expected verdict is given, only that both readers agree. The texts sit around the edges:
    // years 50 and 51, 499 and 500, 1499 and 2501, leap days, mixed or missing separators and
    // incomplete dates.
    const char* fixed[] = {
        "15.11.2003", "15-11-2003",  "15/11/2003", "01/05/04",   "1/5/3",      "151103",
        "1511200",    "31/12/499",   "1/1/500",    "29/02/2004", "29/02/2003", "31/04/2003",
        "15/11.2003", "15/11/",      "15/11",      "/11/2003",   "15112003",   "15/112003",
        "1511/2003",  "1.1.1",       "01/05/50",   "01/05/03",   "01/05/99",   "1/1/1499",
        "1/1/2501",   "12/05/2003 ", "01/05/51",   "5/3/08",
    };
    for (const char* t : fixed) EXPECT_TRUE(same(t)) << t;
    // Texts made of digits and separators, from a fixed seed so that a failure repeats.
    const char alphabet[] = "0123456789/-.x";
    uint32_t seed = 20031115;
    for (int n = 0; n < 20000; ++n) {
        // Unsigned 32-bit arithmetic wraps in a defined way, so the sequence is the same on every
        // platform. The values below come from the higher bits, since the low bits of such a
        // generator repeat quickly.
        seed = seed * 1664525u + 1013904223u;
        // The top byte modulo 10 gives 0 to 9, so lengths run from 1 to 10, the length of
        // dd/mm/yyyy.
        size_t len = 1 + (seed >> 24) % 10;
        std::string t;
        for (size_t i = 0; i < len; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // Digits most of the time, so that many texts are dates.
            size_t k = (seed >> 16) % 20;
            // k runs from 0 to 19. The 14 values below 14 pick a digit, 0 to 3 twice as often as
            // the others. The remaining six pick a slash or hyphen twice as often as a dot or an
            // x, which is not a default separator.
            t += k < 14 ? alphabet[k % 10] : alphabet[10 + (k - 14) % 4];
        }
        // Stops at the first disagreement instead of reporting thousands, unlike the fixed list
        // above.
        ASSERT_TRUE(same(t)) << "'" << t << "'";
    }
    // Rejected texts must be turned down quietly: none of them may have raised a failure box.
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
