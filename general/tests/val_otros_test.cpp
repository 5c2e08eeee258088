// Fixed-number, bank-account and intra-community VAT validators.
#include <gtest/gtest.h>

#include "general/val_banco.h"
#include "general/val_nif_intra.h"
#include "general/val_num_fijo.h"

namespace {

// Checks three validators by setting their fields and comparing the verdicts and derived values.
// The table tests build a new object per row, because state can outlive a text: the type letter of
// a fixed number is expected to remain after an empty text. Rows pair accepted inputs with near
// misses, such as a wrong control letter or swapped control digits. Further tests cover the values
// of new objects and the zero-filling of bank fields.
struct FixedCase {
    const char* typed;
    bool autoFormat;
    // The text after trimming, upper-casing and, with autoFormat, zero-filling to seven digits:
    // "A123E" becomes "A0000123E".
    const char* stored;
    bool format;
    bool value;
    // Stays 0 when the text is well formed but its letter is wrong. The rows give 1 for too many
    // digits, 2 for too few or a missing letter, and 5 for a letter among the digits.
    int error;
    // The letter worked out from the digits, not the one typed: "1234567A" expects "E". Empty when
    // the format is rejected.
    const char* letter;
    const char* type;
};

const FixedCase fixedCases[] = {
    {"1234567E", false, "1234567E", true, true, 0, "E", ""},
    {" a1234567e ", false, "A1234567E", true, true, 0, "E", "A"},
    {"1234567A", false, "1234567A", true, false, 0, "E", ""},
    {"1234567", true, "1234567", false, false, 2, "", ""},
    {"123456E", true, "0123456E", true, false, 0, "P", ""},
    {"A123E", true, "A0000123E", true, false, 0, "N", "A"},
    {"AB234567E", false, "AB234567E", false, false, 5, "", ""},
    {"A12345B7E", false, "A12345B7E", false, false, 5, "", ""},
    {"12345678E", false, "12345678E", false, false, 1, "", ""},
    {"A123E", false, "A123E", false, false, 2, "", ""},
    // One-digit sums are joined without a zero: 5 and 8 give 58, letter M.
    {"0000000M", false, "0000000M", true, true, 0, "M", ""},
};

}  // namespace

TEST(ValNumFijo, Table) {
    for (const FixedCase& c : fixedCases) {
        SCOPED_TRACE(c.typed);
        clsValNumFijo v;
        // Set before the text, so that the filling is already in force when the text arrives.
        v.booAutoFormato(c.autoFormat);
        v.strValor(c.typed);
        EXPECT_EQ(v.strValor(), c.stored);
        EXPECT_EQ(v.booFmtCorrecto(), c.format);
        EXPECT_EQ(v.booValCorrecto(), c.value);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strLetraControl(), c.letter);
        // The type is compared for well-formed texts alone; the table's "" in the other rows is
        // not an expectation.
        if (c.format) {
            EXPECT_EQ(v.strTipo(), Variant(c.type));
        }
    }
}

TEST(ValNumFijo, TypeSurvivesAnEmptyText) {
    clsValNumFijo v;
    v.strValor("A1234567E");
    ASSERT_TRUE(v.booValCorrecto());
    v.strValor("");
    EXPECT_EQ(v.strTipo(), Variant("A"));
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_EQ(v.strLetraControl(), "");
}

TEST(ValBanco, ControlDigits) {
    struct BankCase {
        const char* entity;
        const char* branch;
        const char* dc;
        const char* account;
        bool valid;
    };
    // For 1234 5678 the weighted sum is 231, a multiple of 11, so the first digit is 0. For
    // account 0123456789 it is 285, remainder 10, and 11 - 10 gives 1. Together they make "01",
    // and "10" fails because the order counts.
    const BankCase cases[] = {
        {"1234", "5678", "01", "0123456789", true},  {"1234", "5678", "10", "0123456789", false},
        {"0000", "5678", "01", "0123456789", false}, {"1234", "5678", "01", "0000000000", false},
        {"1234", "5678", "1", "0123456789", true},  // zero-filled to 01
        {"ABCD", "5678", "01", "0123456789", false}, {"1234", "56X8", "01", "0123456789", false},
        {"2100", "0418", "45", "0200051332", true},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(std::string(c.entity) + " " + c.branch + " " + c.dc + " " + c.account);
        clsValBanco v;
        v.strEntidad(c.entity);
        v.strSucursal(c.branch);
        v.strDC(c.dc);
        v.strCuenta(c.account);
        EXPECT_EQ(v.booValidar(), c.valid);
        EXPECT_EQ(v.booValidar(), c.valid);  // a check changes nothing
    }
}

TEST(ValBanco, FieldsAreZeroFilled) {
    clsValBanco v;
    EXPECT_EQ(v.strEntidad(), "0000");
    EXPECT_EQ(v.strSucursal(), "0000");
    EXPECT_EQ(v.strDC(), "00");
    EXPECT_EQ(v.strCuenta(), "0000000000");
    EXPECT_FALSE(v.booValidar());
    v.strEntidad("12");
    EXPECT_EQ(v.strEntidad(), "0012");
    v.strEntidad("ABCD");
    EXPECT_EQ(v.strEntidad(), "ABCD");
    v.strEntidad("123456");  // never cut
    EXPECT_EQ(v.strEntidad(), "123456");
    // Numbers beyond a 64-bit integer keep their digits, as far as a double holds them.
    v.strCuenta("12345678901234567890");
    EXPECT_EQ(v.strCuenta().size(), 20u);
    // A double holds 15 significant decimal digits exactly, so the remaining ones are not
    // compared.
    EXPECT_EQ(v.strCuenta().substr(0, 15), "123456789012345");
    v.strCuenta("-99999999999999999999");
    // The nearest double to this number is -10^20, which has one digit more than the text typed.
    // The sign is put in front after the filling.
    EXPECT_EQ(v.strCuenta(), "-100000000000000000000");
}

TEST(ClsValNifIntra, CountryTable) {
    struct IntraCase {
        const char* country;
        const char* number;
        bool valid;
    };
    const IntraCase cases[] = {
        {"DE", "123456789", true},    {"DE", "12345678A", false},   {"DE", "12345678", false},
        {"IE", "1234567A", true},     {"IE", "123456789", false},   {"GB", "12345", true},
        {"GB", "ABCDEFGHI", true},    {"GB", "123456789012", true}, {"GB", "1234567890", false},
        {" GB", "12345", true},       {"GB", " 123456789 ", true},  {"ES", "12345678Z", false},
        {"de", "123456789", false},   {"DK", "12345678", true},     {"FR", "AB123456789", true},
        {"IT", "1234567890A", false}, {"SE", "123456789012", true}, {"NL", "123456789B01", true},
        {"AT", "U12345678", true},    {"XX", "1", false},
    };
    for (const IntraCase& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.number);
        ClsValNifIntra v;
        v.strCodPais(c.country);
        v.strNifIntraComunitario(c.number);
        // The code is returned as given, spaces included, although " GB" is judged as "GB". Lower
        // case is not converted: "de" is rejected.
        EXPECT_EQ(v.strCodPais(), c.country);
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.valid);
    }
    ClsValNifIntra fresh;
    EXPECT_EQ(fresh.strCodPais(), "DK");
    EXPECT_EQ(fresh.strNifIntraComunitario(), "");
    EXPECT_FALSE(fresh.booValidarNifIntracomunitario());
}
