// General functions: alignment, rounding, blank tests, paths, settings files, splitting,
// emptying collections, bounded replacement and the services without a Linux meaning.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "general/general.h"
#include "platform/collection.h"
#include "platform/error.h"

namespace {

// Fixes the exact results of the general functions as callers see them through the shared object,
// mostly with tables of input and expected output. The odd rows record edge rules that other code
// may lean on, such as halves that round upwards, widths counted in characters and empty
// separators. File tests work in fresh folders under /tmp, which stay behind. As the object is
// shared by all tests, none of them may rely on being the first to use it.
General& g() { return *General::instance(); }

std::string tempDir() {
    // The array has to be writable, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/general_test_XXXXXX";
    return ::mkdtemp(pattern);
}

}  // namespace

TEST(General, OneSharedInstance) { EXPECT_EQ(General::instance(), General::instance()); }

TEST(General, Alignment) {
    struct AlignCase {
        // A call through a member pointer can't use default arguments, so each row names its fill;
        // the defaults are checked separately after the loop.
        std::string (General::*fn)(const std::string&, int16_t, const std::string&);
        const char* input;
        int16_t width;
        const char* fill;
        const char* expected;
    };
    // A leading sign stays in front and counts towards the width: "-123456" in 4 keeps the sign
    // and the last three digits. A sign further in, as in "1-2", is ordinary text. A width of -1
    // leaves the text alone, while 0 empties it unless it starts with a sign. An empty fill still
    // cuts but never pads. For centring, the right side gets half the gap with halves going to the
    // even number: a gap of 5 gives 2 right and 3 left, a gap of 7 gives 4 right and 3 left.
    const AlignCase cases[] = {
        {&General::strAlinNumeroDer, "7", 3, "0", "007"},
        {&General::strAlinNumeroDer, "+5", 3, "0", "+05"},
        {&General::strAlinNumeroDer, "-123456", 4, "0", "-456"},
        {&General::strAlinNumeroDer, "-12", 5, "0", "-0012"},
        {&General::strAlinNumeroDer, "123456", 4, "0", "3456"},
        {&General::strAlinNumeroDer, "", 4, "0", "0000"},
        {&General::strAlinNumeroDer, "1-2", 5, "0", "001-2"},
        {&General::strAlinNumeroDer, "12", -1, "0", "12"},
        {&General::strAlinNumeroDer, "-12", 0, "0", "-12"},
        {&General::strAlinNumeroDer, "12", 0, "0", ""},
        {&General::strAlinNumeroDer, "-12", 5, "", "-12"},
        {&General::strAlinNumeroDer, "-12345", 4, "", "-345"},
        {&General::strAlinNumeroDer, "7", 3, "*#", "**7"},
        {&General::strAlinNumeroIzq, "-12", 5, "0", "-1200"},
        {&General::strAlinNumeroIzq, "123456", 4, "0", "1234"},
        {&General::strAlinCadenaIzq, "abcdef", 4, " ", "abcd"},
        {&General::strAlinCadenaCen, "abcdef", 4, " ", "abcd"},
        {&General::strAlinCadenaDer, "abcdef", 4, " ", "cdef"},
        {&General::strAlinCadenaIzq, "ab", 4, ".-", "ab.."},
        {&General::strAlinCadenaDer, "ab", 4, ".", "..ab"},
        {&General::strAlinCadenaCen, "ab", 3, ".", ".ab"},
        {&General::strAlinCadenaCen, "ab", 5, ".", ".ab.."},
        {&General::strAlinCadenaCen, "ab", 7, ".", "...ab.."},
        {&General::strAlinCadenaCen, "ab", 9, ".", "...ab...."},
        {&General::strAlinCadenaIzq, "ab", -1, ".", "ab"},
        {&General::strAlinCadenaIzq, "ab", 0, ".", ""},
        {&General::strAlinCadenaIzq, "ab", 4, "", "ab"},
        {&General::strAlinCadenaDer, "año", 5, " ", "  año"},
        {&General::strAlinCadenaIzq, "ñandú", 3, " ", "ñan"},
    };
    for (const AlignCase& c : cases) {
        // Names the row in a failure message, since the rows share one assertion.
        SCOPED_TRACE(std::string(c.input) + " / " + std::to_string(c.width));
        EXPECT_EQ((g().*c.fn)(c.input, c.width, c.fill), c.expected);
    }
    EXPECT_EQ(g().strAlinNumeroDer("7", 3), "007");
    // Numbers are filled with zeros by default, texts with blanks.
    EXPECT_EQ(g().strAlinCadenaDer("7", 3), "  7");
}

TEST(General, Rounding) {
    struct RoundCase {
        double n;
        int16_t k;
        double expected;
    };
    // Halves go up towards the larger number, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    // Negative decimals round to tens or hundreds: 1250 is 12.5 hundreds and becomes 1300. 1.005
    // gives 1 because the double nearest to it, times 100, falls just short of 100.5.
    const RoundCase cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {-2.6, 0, -3},
        {1234.5, -2, 1200},
        {1250, -2, 1300},
        {7, 2, 7},
        {1.005, 2, 1},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.12},
        {1.4999, 0, 1},
        // To tens: the product is a double, so an exact half stays a half and goes up.
        {-15, -1, -10},
        {-25, -1, -20},
        {15, -1, 20},
        {25, -1, 30},
        {-35, -1, -30},
        {-14.9, -1, -10},
        {-150, -2, -100},
        {0.5, 0, 1},
        {-0.5, 0, 0},
        {-1.005, 2, -1},
        // Stored just below a half, the product stays below it as a double: down. 2.675 is
        // stored below 2.675 too, but its product is 267.5 exactly as a double: up.
        {1.015, 2, 1.01},
        {2.675, 2, 2.68},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.k));
        Variant r = g().dblRound(c.n, c.k);
        // Even a whole result stays a Double; the type must be right before the value is read.
        ASSERT_EQ(r.type(), VarType::Double);
        EXPECT_DOUBLE_EQ(r.toDouble(), c.expected);
    }
    // Ten to the power 400 is beyond the range of a double, so the answer is Empty and no error is
    // raised.
    EXPECT_TRUE(g().dblRound(1.5, 400).isEmpty());
    // The power of ten itself out of range: no result, even where the product would fit.
    EXPECT_TRUE(g().dblRound(1e-5, 310).isEmpty());
    // Ten to the power -400 is smaller than the smallest double, and this too gives Empty.
    EXPECT_TRUE(g().dblRound(1.5, -400).isEmpty());
    EXPECT_TRUE(g().dblRound(-0.25, -330).isEmpty());
    EXPECT_EQ(g().dblRound(1e308, 10), Variant(1e308));  // whole: unchanged
    EXPECT_EQ(g().dblMax(2, 3), 3);
    EXPECT_EQ(g().dblMin(2, 3), 2);
    // -0.0 and 0.0 compare equal, so only the sign bit shows which argument came back.
    EXPECT_TRUE(std::signbit(g().dblMax(-0.0, 0.0)));  // equal: the first
    EXPECT_TRUE(std::signbit(g().dblMin(-0.0, 0.0)));
}

TEST(General, BlankTestsAndRanges) {
    EXPECT_TRUE(g().booStrVacio(""));
    EXPECT_TRUE(g().booStrVacio("   "));
    // Only spaces count as blank; a tab is content.
    EXPECT_FALSE(g().booStrVacio("\t"));
    EXPECT_FALSE(g().booStrVacio(" a "));
    EXPECT_TRUE(g().booBetween(5, 5, 5));
    EXPECT_FALSE(g().booBetween(5, 6, 4));
    EXPECT_TRUE(g().booBetween(4, 1, 9));
}

TEST(General, Paths) {
    EXPECT_EQ(g().strAddBS("  /tmp/Datos "), "/tmp/Datos/");
    EXPECT_EQ(g().strAddBS("/tmp/Datos/"), "/tmp/Datos/");
    // A blank path turns into "/", the root folder, so callers with an optional path need to test
    // for blank first.
    EXPECT_EQ(g().strAddBS(""), "/");
    EXPECT_EQ(g().strAddBS("   "), "/");
    // Backslashes are turned into slashes, and the drive letter stays.
    EXPECT_EQ(g().strAddBS("C:\\Datos"), "C:/Datos/");

    std::string dir = tempDir();
    // A folder counts as existing too, not just a regular file.
    EXPECT_TRUE(g().booExisteFile(dir));
    EXPECT_FALSE(g().booExisteFile(dir + "/none"));
    EXPECT_FALSE(g().booExisteFile("  "));
    std::ofstream(dir + "/f.txt") << "x";
    EXPECT_TRUE(g().booExisteFile(dir + "/f.txt"));

    EXPECT_TRUE(g().strGetShortFileName("  ").isEmpty());
    // The path comes back whether or not the file exists, so this is no existence test.
    EXPECT_EQ(g().strGetShortFileName(dir + "/none"), Variant(dir + "/none"));
    EXPECT_EQ(g().strGetShortFileName(dir), Variant(dir));

    std::string temp = g().strGetTempPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '/');
    EXPECT_FALSE(g().strGetComputerName().empty());
    EXPECT_EQ(g().strGetWindowsDirectory(), "");
    EXPECT_EQ(g().strGetSystemDirectory(), "");
    // The process asked about is this very one and surely running, yet the handle is 0.
    EXPECT_EQ(g().lngGetWinHandle(::getpid()), 0);
    EXPECT_FALSE(g().booIsAppRunning(::getpid()));
    EXPECT_EQ(g().strOemToAnsi("año"), "año");
    EXPECT_EQ(g().strAnsiToOem("año"), "año");
}

TEST(General, SettingsFiles) {
    std::string dir = tempDir();
    std::string file = dir + "/KESTRO.INI";
    {
        std::ofstream out(file);
        // The sample mixes spaces around the equals sign, Windows line ends and an overlong value,
        // so one file covers trimming and cutting.
        out << "[PARAMETROS]\r\nNIF = 12345678z\r\n[OPCIONES]\r\nIDIOMA=c\r\n"
               "BASEDATOSESCRITURA=/datos/Escritura.MDB\r\nLARGO="
            << std::string(300, 'x') << "\r\n";
    }
    EXPECT_EQ(g().INI_strLeerString(file, "PARAMETROS", "NIF", ""), "12345678z");
    // Section and entry names match without regard to case.
    EXPECT_EQ(g().INI_strLeerString(file, "opciones", "idioma", ""), "c");
    EXPECT_EQ(g().INI_strLeerString(file, "OPCIONES", "BASEDATOSESCRITURA", ""),
              "/datos/Escritura.MDB");
    EXPECT_EQ(g().INI_strLeerString(file, "OPCIONES", "NADA", "def"), "def");
    EXPECT_EQ(g().INI_strLeerString(file, "NADA", "NIF", ""), "");
    EXPECT_EQ(g().INI_strLeerString(dir + "/none.ini", "PARAMETROS", "NIF", ""), "");
    // The stored value has 300 characters; a read returns at most 254, with no sign that the rest
    // was cut.
    EXPECT_EQ(g().INI_strLeerString(file, "OPCIONES", "LARGO", ""), std::string(254, 'x'));

    std::vector<std::string> keys;
    // Only the entry names are returned, in file order and without their values.
    EXPECT_EQ(g().INI_intLeerSeccion(file, "OPCIONES", keys), 3);
    EXPECT_EQ(keys, (std::vector<std::string>{"IDIOMA", "BASEDATOSESCRITURA", "LARGO"}));
    EXPECT_EQ(g().INI_intLeerSeccion(file, "NADA", keys), 0);
    // The names from the previous call are gone: a missing section resets the vector to a single
    // empty string.
    EXPECT_EQ(keys, std::vector<std::string>{""});

    // Writing creates the section when it isn't there yet; 1 means success.
    EXPECT_EQ(g().INI_intEscribirString(file, "NUEVA", "CLAVE", "valor"), 1);
    EXPECT_EQ(g().INI_strLeerString(file, "NUEVA", "CLAVE", ""), "valor");
    // The folder doesn't exist, so the write fails with 0 and no error is raised.
    EXPECT_EQ(g().INI_intEscribirString(dir + "/no/such/dir.ini", "S", "K", "V"), 0);
}

TEST(General, Splitting) {
    struct SplitCase {
        const char* line;
        const char* sep;
        std::vector<std::string> fragments;
    };
    // A separator at the start gives an empty first fragment, but one at the end adds nothing:
    // ",a" has two fragments and "a,b," also two. An empty separator leaves the line whole.
    const SplitCase cases[] = {
        {"a,,b", ",", {"a", "", "b"}},      {",a", ",", {"", "a"}},
        {"a,b,", ",", {"a", "b"}},          {"a", ",", {"a"}},
        {"a--b--c", "--", {"a", "b", "c"}}, {"a-b--c", "--", {"a-b", "c"}},
        {"ñ;é", ";", {"ñ", "é"}},           {"abc", "", {"abc"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The old element shows that the vector is replaced and not appended to.
        std::vector<std::string> out{"old"};
        EXPECT_EQ(g().intTrocear(c.line, c.sep, out), static_cast<int16_t>(c.fragments.size()));
        EXPECT_EQ(out, c.fragments);
    }
    std::vector<std::string> out{"old"};
    EXPECT_EQ(g().intTrocear("", ",", out), 0);
    EXPECT_EQ(out, std::vector<std::string>{""});
    out = {"kept"};
    // 40000 characters don't fit in a 16-bit position, whose top is 32767. The answer is 0 with
    // the vector untouched, unlike the empty line above, which resets it.
    EXPECT_EQ(g().intTrocear(std::string(40000, 'a'), ",", out), 0);
    EXPECT_EQ(out, std::vector<std::string>{"kept"});
}

TEST(General, EmptyingCollections) {
    CollectionPtr col = Collection::create();
    col->Add(Variant("a"), "a");
    col->Add(Variant("b"));
    col->Add(Variant("c"), "c");
    // A second reference keeps the collection alive, so the test can see that it was emptied and
    // not merely let go.
    CollectionPtr alias = col;
    EXPECT_EQ(g().lngBorrarColeccion(col), 3);
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(alias->Count(), 0);
    // The pointer is null by now; both functions accept that and count 0.
    EXPECT_EQ(g().lngBorrarColeccion(col), 0);
    EXPECT_EQ(g().lngClearColeccion(col), 0);
    alias->Add(Variant(int32_t{1}));
    EXPECT_EQ(g().lngClearColeccion(alias), 1);
    // Unlike lngBorrarColeccion, this one leaves the caller's reference in place for reuse.
    EXPECT_NE(alias, nullptr);
    EXPECT_EQ(alias->Count(), 0);
}

TEST(General, BoundedReplacement) {
    struct ReplaceCase {
        const char* text;
        const char* search;
        const char* replacement;
        bool caseSensitive;
        int16_t times;
        const char* expected;
    };
    // A count of 0 changes nothing and -1 sets no limit. The search looks again at text just
    // inserted: "a-b" with "-" to "--" twice gives "a--b" and then "a---b". The same rule lets
    // runs of blanks shrink to one. Ignoring case also covers accented letters, as Ñ matches ñ.
    const ReplaceCase cases[] = {
        {"", "a", "b", true, 1, ""},
        {"abc", "", "x", true, 1, "abc"},
        {"abc", "b", "x", true, 0, "abc"},
        {"abc", "z", "x", true, 1, "abc"},
        {"a-b-c", "-", "+", true, 1, "a+b-c"},
        {"a-b-c", "-", "+", true, 5, "a+b+c"},
        {"aBc", "b", "x", true, 1, "aBc"},
        {"aBc", "b", "x", false, 1, "axc"},
        {"AÑO año", "ño", "-", false, -1, "A- a-"},
        {"a-b", "-", "--", true, 2, "a---b"},
        {"a    b  c", "  ", " ", true, -1, "a b c"},
        {"Límite: - €", "-", "2253,8", true, 1, "Límite: 2253,8 €"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            g().strSustituirString(c.text, c.search, c.replacement, c.caseSensitive, c.times),
            c.expected);
    }
    // With the last two arguments left out, only the first match is replaced.
    EXPECT_EQ(g().strSustituirString("x-y-z", "-", "+"), "x+y-z");
    std::string text = "a";
    EXPECT_EQ(g().strSustituirString(text, "a", "b"), "b");
    EXPECT_EQ(text, "a");
}

TEST(General, BoundedReplacementOverflows) {
    // A replacement that holds the searched text never runs out of matches.
    try {
        // There is always another "a" to find, at the same place, so the unlimited count steps
        // down from -1 until it would pass -32768. That overflow is what ends the loop.
        g().strSustituirString("a", "a", "aa", true, -1);
        FAIL() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), vberr::Overflow);
    }
    // A match beyond position 32767.
    EXPECT_THROW(g().strSustituirString(std::string(40000, 'x') + "-", "-", "+"), VbError);
}

TEST(General, Pause) {
    // The steady clock isn't moved by changes to the system time. Only a lower limit is checked,
    // because a busy machine may wake the thread late.
    auto start = std::chrono::steady_clock::now();
    g().Parar(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}
