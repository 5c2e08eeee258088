// Text helpers: character counting on UTF-8, Spanish case, blanks, Val and numeric reading.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tests/error_capture.h"
#include "platform/text.h"

namespace {

TEST(TextChars, LengthCountsCharacters) {
    // The texts are UTF-8, where "ñ" takes two bytes and "€" three, so a byte count would fail
    // here: "año" is four bytes but three characters.
    const std::pair<const char*, long> cases[] = {
        {"", 0}, {"abc", 3}, {"ñ", 1}, {"año", 3}, {"áéíóúñü", 7}, {"NIÑO ÇA", 7}, {"€", 1},
    };
    for (const auto& [s, n] : cases) EXPECT_EQ(text::len(s), n) << s;
    EXPECT_EQ(text::chars("añ€"), (std::vector<std::string>{"a", "ñ", "€"}));
}

TEST(TextChars, LeftMidRightCountCharacters) {
    const std::string s = "Pañuelo";
    // The calls run while the table is built, so a failure shows the two texts but not which call
    // produced them.
    struct Case {
        std::string got;
        const char* expected;
    };
    // Positions start at 1 and count characters: in "Pañuelo" the third is "ñ", so mid(s, 3, 2) is
    // "ñu". A count past the end gives what there is, and a start past the end gives an empty
    // text.
    const Case cases[] = {
        {text::left(s, 3), "Pañ"},
        {text::left(s, 0), ""},
        {text::left(s, 20), "Pañuelo"},
        {text::right(s, 4), "uelo"},
        {text::right(s, 5), "ñuelo"},
        {text::right(s, 20), "Pañuelo"},
        {text::right(s, 0), ""},
        {text::mid(s, 3, 2), "ñu"},
        {text::mid(s, 3), "ñuelo"},
        {text::mid(s, 7, 5), "o"},
        {text::mid(s, 8), ""},
        {text::mid(s, 20, 2), ""},
        {text::mid("áéíóú", 2, 3), "éíó"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // Too large is tolerated, but a negative count or a start of 0 raises error 5.
    EXPECT_EQ(errorOf([&] { (void)text::left(s, -1); }), 5);
    EXPECT_EQ(errorOf([&] { (void)text::right(s, -1); }), 5);
    EXPECT_EQ(errorOf([&] { (void)text::mid(s, 0, 1); }), 5);
}

TEST(TextChars, InstrGivesCharacterPositions) {
    // The characters are a1 ñ2 o3 a4 ñ5 o6. The third argument is where the search starts, yet the
    // result still counts from the beginning of the text, and 0 means not found.
    EXPECT_EQ(text::instr("añoaño", "o"), 3);
    EXPECT_EQ(text::instr("añoaño", "o", 4), 6);
    // The match at 2 lies before the start of 3, so the one at 5 is reported.
    EXPECT_EQ(text::instr("añoaño", "ño", 3), 5);
    EXPECT_EQ(text::instr("añoaño", "x"), 0);
    EXPECT_EQ(text::instr("abc", "a", 4), 0);
    EXPECT_EQ(text::instr("", "a"), 0);
    // An empty search text is found at once, at the start position.
    EXPECT_EQ(text::instr("abc", "", 2), 2);
}

TEST(TextCase, SpanishUpperAndLowerCase) {
    // In Latin-1 the two cases of a letter lie 32 apart, and so do × and ÷, so a plain shift would
    // turn one sign into the other. Both have to be left out of the rule.
    const std::pair<const char*, const char*> cases[] = {
        {"áéíóúñü", "ÁÉÍÓÚÑÜ"},   {"mañana", "MAÑANA"}, {"çàè", "ÇÀÈ"},
        {"Año 2003", "AÑO 2003"}, {"×÷ß", "×÷ß"},  // signs and sharp s have no pair
        {"€ abc", "€ ABC"},
    };
    for (const auto& [lower, upper] : cases) EXPECT_EQ(text::ucase(lower), upper) << lower;
    EXPECT_EQ(text::lcase("ÁÉÍÓÚÑÜ"), "áéíóúñü");
    EXPECT_EQ(text::lcase("NIÑO ×"), "niño ×");
    EXPECT_TRUE(text::iequals("Año", "AÑO"));
    EXPECT_TRUE(text::iequals("canción", "CANCIÓN"));
    // Comparison ignores case but not accents: "o" and "ó" remain different letters.
    EXPECT_FALSE(text::iequals("cancion", "CANCIÓN"));
}

TEST(TextBlanks, TrimRemovesSpacesOnly) {
    // Tabs and line breaks are kept, and they also stop the trimming: in "\tx " only the space at
    // the end goes.
    const std::pair<const char*, const char*> trims[] = {
        {"  a b  ", "a b"}, {"\tx ", "\tx"}, {" x\t", "x\t"}, {"   ", ""}, {"", ""}, {"\n", "\n"},
    };
    for (const auto& [in, out] : trims) EXPECT_EQ(text::trim(in), out);
    EXPECT_EQ(text::ltrim("  a  "), "a  ");
    EXPECT_EQ(text::rtrim("  a  "), "  a");
    EXPECT_EQ(text::ltrim("   "), "");
    EXPECT_EQ(text::rtrim("   "), "");
}

TEST(TextPadding, CountsCharacters) {
    EXPECT_EQ(text::zeroPad("7", 3), "007");
    // Padding never cuts: a text already longer than the width comes back unchanged.
    EXPECT_EQ(text::zeroPad("1234", 3), "1234");
    EXPECT_EQ(text::zeroPad("ñ", 3), "00ñ");
    EXPECT_EQ(text::zeroPad(42, 5), "00042");
    EXPECT_EQ(text::zeroPad(0, 2), "00");
    // The sign stays in front and counts toward the width, so -5 in three places is "-05" and not
    // "0-5".
    EXPECT_EQ(text::zeroPad(-5, 3), "-05");
    EXPECT_EQ(text::padRight("año", 5), "año  ");
    EXPECT_EQ(text::padLeft("año", 5), "  año");
    EXPECT_EQ(text::padRight("años", 3), "años");
    EXPECT_EQ(text::space(3), "   ");
    EXPECT_EQ(text::repeat("ñ", 3), "ñññ");
    EXPECT_EQ(errorOf([] { (void)text::space(-1); }), 5);
}

TEST(TextPieces, SplitReplaceAndPrefix) {
    // Neighbouring separators and a final one yield empty pieces, so field positions stay stable.
    EXPECT_EQ(text::split("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(text::split("a;", ";"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(text::split("a, b", ", "), (std::vector<std::string>{"a", "b"}));
    // An empty text gives no pieces at all, not one empty piece, so callers must not assume that
    // index 0 exists.
    EXPECT_TRUE(text::split("", ";").empty());
    EXPECT_EQ(text::split("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(text::replaceAll("a.b.c", ".", ""), "abc");
    // Replaced text is not searched again. If it were, "a" to "aa" would never finish.
    EXPECT_EQ(text::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(text::replaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(text::startsWith("K_12", "K_"));
    EXPECT_FALSE(text::startsWith("K", "K_"));
    EXPECT_TRUE(text::isDigits("0123"));
    EXPECT_FALSE(text::isDigits(""));
    EXPECT_FALSE(text::isDigits("12 "));
}

TEST(TextNumbers, ValReadsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue the number, and only the point is
    // a decimal sign, so "12,5" gives 12. Blanks are skipped even between digits, and an exponent
    // with no digits is ignored.
    const std::pair<const char*, double> cases[] = {
        {"  12.5abc", 12.5}, {"abc", 0},    {"1 2 3", 123},   {"-3.5", -3.5},
        {"+7", 7},           {"1e3", 1000}, {"2.5E-1", 0.25}, {"1e", 1},
        {"12,5", 12},        {".5", 0.5},   {"", 0},          {"- 4", -4},
        {"1.2.3", 1.2},      {"\t7", 7},    {"--1", 0},       {"5.", 5},
        {"1e-400", 0},
    };
    for (const auto& [s, v] : cases) EXPECT_DOUBLE_EQ(text::val(s), v) << s;
    // Too large a number raises error 6, while one too small to represent, such as 1e-400 above,
    // becomes 0.
    EXPECT_EQ(errorOf([] { (void)text::val("1e400"); }), 6);
}

TEST(TextNumbers, IsNumericAsThePlatformReadsIt) {
    // Here the whole text must be a number, unlike val. The comma is the decimal sign and points
    // group thousands in threes, so "1.23,4" fails. A single point with no comma is read as
    // decimal, but "1.234.567" is refused.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},       {" 12 ", true},        {"-12,5", true},      {"+0.5", true},
        {"1.234,56", true}, {"1.234.567,8", true}, {"12,5", true},       {"1.5", true},
        {",5", true},       {"5,", true},          {"007", true},        {"", false},
        {"   ", false},     {"abc", false},        {"12a", false},       {"1,2,3", false},
        {"1.23,4", false},  {"1,234.5", false},    {"1.234.567", false}, {"-", false},
        {"1e3", false},     {"1 2", false},        {"- 1", false},       {".", false},
        {",", false},       {"1.2345,6", false},   {".234,5", false},
    };
    for (const auto& [s, numeric] : cases) EXPECT_EQ(text::isNumeric(s), numeric) << s;

    const std::pair<const char*, double> values[] = {
        {"1.234,56", 1234.56}, {"1.5", 1.5}, {" -3 ", -3}, {",5", 0.5}, {"1.234.567,8", 1234567.8},
    };
    for (const auto& [s, v] : values) EXPECT_DOUBLE_EQ(text::toNumber(s).value(), v) << s;
    EXPECT_FALSE(text::toNumber("abc").has_value());
    // The result has a point as decimal sign and no grouping, blanks or plus sign. A bare ",5"
    // gains a zero, and "+5," loses its dangling comma.
    EXPECT_EQ(text::normalizeNumber("1.234,5"), "1234.5");
    EXPECT_EQ(text::normalizeNumber(" -3 "), "-3");
    EXPECT_EQ(text::normalizeNumber(",5"), "0.5");
    EXPECT_EQ(text::normalizeNumber("+5,"), "5");
}

TEST(TextCodePage, Latin1Conversions) {
    EXPECT_EQ(text::utf8ToLatin1("Año áé"), "A\xF1o \xE1\xE9");
    EXPECT_EQ(text::latin1ToUtf8("A\xF1o \xE1\xE9"), "Año áé");
    // The euro sign does not exist in Latin-1 and becomes one question mark, though it is three
    // bytes long.
    EXPECT_EQ(text::utf8ToLatin1("5 €"), "5 ?");
    EXPECT_EQ(text::utf8ToLatin1("a\xC3"), "a?");  // cut sequence
    EXPECT_EQ(text::utf8ToLatin1("\x80x"), "?x");  // stray continuation byte
    std::string all;
    // The loop starts at 1, leaving out the zero byte. Bytes 0x80 to 0x9F must also survive the
    // round trip, so each has to map to a character of its own.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(text::utf8ToLatin1(text::latin1ToUtf8(all)), all);
}

}  // namespace
