// Temporary and numbered files: naming, creation, emptying, locking and deletion.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <string>

#include "general/fichero_temporal.h"
#include "general/fichero_unico.h"
#include "platform/system.h"

namespace {

// Checks on real files who may create, empty and delete a file when several holders want the same
// name. Each test that needs a private folder makes a fresh one here, so numbering starts from a
// known state and parallel runs don't meet. Competing holders are played inside one process, with
// either a raw lock or a second object of the same class. The folders themselves are left on disk.
std::string tempDir() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/ficheros_test_XXXXXX";
    return std::string(::mkdtemp(pattern)) + "/";
}

// A file that can't be opened also reads as "", so an empty result proves emptiness only together
// with a check that the file exists.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Another holder of a file: open and locked for its sole use.
struct OtherHolder {
    // The lock belongs to this particular opening of the file, so it conflicts with another
    // opening even in the same process. That is what lets one test play two holders.
    explicit OtherHolder(const std::string& path) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        // LOCK_NB makes a taken lock fail at once; without it the test would hang.
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    // Closing the descriptor also gives up the lock.
    ~OtherHolder() {
        if (fd >= 0) ::close(fd);
    }
    int fd;
    bool locked;
};

}  // namespace

TEST(FicheroTemporal, NamesAndCreatesInTheTemporaryFolder) {
    clsFicheroTemporal t;
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), "");
    std::string name = t.strCrear();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(t.strPath(), sys::tempPath());
    std::string base = name.substr(t.strPath().size());
    EXPECT_TRUE(std::regex_match(base, std::regex(R"(_\$\$[0-9A-F]+\.(tmp|TMP))"))) << base;
    EXPECT_TRUE(sys::fileExists(name));
    EXPECT_EQ(contents(name), "");
    EXPECT_TRUE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), name);

    // Content goes in first so that the emptying by booReCrear can be seen.
    std::ofstream(name) << "data";
    EXPECT_TRUE(t.booReCrear());
    EXPECT_EQ(contents(name), "");

    t.Borrar();
    EXPECT_FALSE(sys::fileExists(name));
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), "");
    // After Borrar there is no name left to create again, so this answers false.
    EXPECT_FALSE(t.booReCrear());
}

TEST(FicheroTemporal, SecondNameLeavesTheFirstOnDisk) {
    std::string dir = tempDir();
    clsFicheroTemporal t;
    std::string first = t.strCrear(dir, Variant("LISTADO"));
    // The folder given here is ignored because the first call already set one. The object now
    // follows only the new file, and the first is no longer its to delete.
    std::string second = t.strCrear("/ignored/now");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    // Only three letters of the prefix are used: LISTADO becomes LIS.
    EXPECT_EQ(first.rfind(dir + "LIS", 0), 0u);
    EXPECT_TRUE(sys::fileExists(first));
    EXPECT_EQ(t.strNF_Temporal(), second);
    t.Borrar();
    EXPECT_TRUE(sys::fileExists(first));
    EXPECT_FALSE(sys::fileExists(second));

    // A given number only forms the name.
    std::string named = t.strCrear("", Variant("ab"), Variant(int16_t{255}));
    // The number is written in hexadecimal, 255 as FF, and no file is created for it.
    EXPECT_EQ(named, dir + "abFF.tmp");
    EXPECT_FALSE(sys::fileExists(named));
}

TEST(FicheroTemporal, UnusableFolder) {
    clsFicheroTemporal t;
    t.strPath("/no/such/folder");
    EXPECT_EQ(t.strCrear(), "");
    EXPECT_FALSE(t.booCreado());
}

TEST(FicheroUnico, TakesTheFirstFileNoOtherHolderHas) {
    std::string dir = tempDir();
    std::ofstream(dir + "LST00000.TXT") << "kept by another";
    OtherHolder other(dir + "LST00000.TXT");
    ASSERT_TRUE(other.locked);
    // Old content shows that a free leftover file is taken over and emptied, not skipped.
    std::ofstream(dir + "LST00001.TXT") << "stale";

    clsFicheroUnico u;
    std::string name =
        u.strCrear(Variant(dir), Variant("LST"), Variant(int16_t{8}), Variant("TXT"));
    EXPECT_EQ(name, dir + "LST00001.TXT");
    // The length of 8 covers prefix and code: LST takes 3, which leaves 5 digits.
    EXPECT_EQ(u.strCodigo(), "00001");
    EXPECT_EQ(u.strFileName(), "LST00001.TXT");
    EXPECT_TRUE(u.booAbierto());
    // The locked file was never emptied; the free one was.
    EXPECT_EQ(contents(dir + "LST00000.TXT"), "kept by another");
    EXPECT_EQ(contents(name), "");

    // A second holder in the same folder passes over the file held.
    clsFicheroUnico v;
    // 00000 is locked by the raw holder and 00001 by the first object, so 00002 is next. The
    // extension works with or without its dot.
    EXPECT_EQ(v.strCrear(Variant(dir), Variant("LST"), Variant(int16_t{8}), Variant(".TXT")),
              dir + "LST00002.TXT");

    // A second call while open changes nothing.
    EXPECT_EQ(u.strCrear(Variant(dir), Variant("OTRO")), "");
    EXPECT_EQ(u.strPrefijo(), "LST");
    EXPECT_EQ(u.strFileName(), "LST00001.TXT");
}

TEST(FicheroUnico, EndingDeletesTheFileAlsoAfterClosing) {
    std::string dir = tempDir();
    std::string name;
    {
        clsFicheroUnico u;
        // A length of 3 less a prefix of 1 leaves two digits, so the start number 7 is written 07.
        name = u.strCrear(Variant(dir), Variant("T"), Variant(int16_t{3}), Variant("dat"),
                          Variant(int32_t{7}));
        EXPECT_EQ(name, dir + "T07.dat");
        // Closing gives up the file but leaves it on disk; the deletion comes when the object
        // ends.
        EXPECT_TRUE(u.booCerrar());
        EXPECT_FALSE(u.booAbierto());
        EXPECT_TRUE(sys::fileExists(name));
        EXPECT_EQ(u.strCodigo(), "07");
    }
    EXPECT_FALSE(sys::fileExists(name));

    clsFicheroUnico w;
    std::string wide = w.strCrear(Variant(dir), Variant("T"), Variant(int16_t{3}), Variant("dat"),
                                  Variant(int32_t{123}));
    EXPECT_EQ(wide, dir + "T23.dat");  // above the highest code: one try, cut to the right
    EXPECT_TRUE(w.booBorrar());
    EXPECT_FALSE(sys::fileExists(wide));
    // The name can still be read after the file is gone.
    EXPECT_EQ(w.strFileName(), "T23.dat");
}

TEST(FicheroUnico, EndingNeverDeletesAFileAnotherHolderNowHas) {
    std::string dir = tempDir();
    auto a = std::make_unique<clsFicheroUnico>();
    std::string name =
        a->strCrear(Variant(dir), Variant("LST"), Variant(int16_t{8}), Variant("TXT"));
    ASSERT_EQ(name, dir + "LST00000.TXT");
    // Once closed, the number is free again, so the next object gets the very same name.
    ASSERT_TRUE(a->booCerrar());

    clsFicheroUnico b;
    ASSERT_EQ(b.strCrear(Variant(dir), Variant("LST"), Variant(int16_t{8}), Variant("TXT")), name);
    { std::ofstream(name) << "listado de B"; }
    // The name now belongs to b, so a must refuse to delete it, both on request and when it is
    // destroyed in the next step.
    EXPECT_FALSE(a->booBorrar());
    a.reset();
    ASSERT_TRUE(sys::fileExists(name));
    std::ifstream in(name);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "listado de B");

    clsFicheroUnico c;
    // b still holds 00000, so the search moves on to 00001.
    EXPECT_EQ(c.strCrear(Variant(dir), Variant("LST"), Variant(int16_t{8}), Variant("TXT")),
              dir + "LST00001.TXT");
    EXPECT_TRUE(b.booBorrar());
    EXPECT_FALSE(sys::fileExists(name));
}

TEST(FicheroUnico, NoSeriesPossible) {
    std::string dir = tempDir();
    struct Case {
        Variant path;
        int16_t length;
    };
    // Each case leaves no room for a code or no usable folder; all must give an empty name without
    // raising an error.
    const Case cases[] = {
        {Variant(dir), 3},  // length of the prefix alone
        {Variant(dir), 0},       {Variant("   "), 8},
        {Variant::missing(), 8}, {Variant(dir + "none"), 8},
    };
    for (const Case& c : cases) {
        clsFicheroUnico u;
        EXPECT_EQ(u.strCrear(c.path, Variant("LST"), Variant(c.length), Variant("TXT")), "");
        EXPECT_FALSE(u.booAbierto());
    }
}

TEST(FicheroUnico, ExtensionAndFolderRules) {
    clsFicheroUnico u;
    u.strFileExt("txt");
    EXPECT_EQ(u.strFileExt(), ".txt");
    u.strFileExt(".dat");
    EXPECT_EQ(u.strFileExt(), ".dat");
    // A lone dot, blanks, an empty text or a second dot are refused silently, and the previous
    // extension stays.
    for (const char* ignored : {".", "  ", "", ".a.b"}) {
        u.strFileExt(ignored);
        EXPECT_EQ(u.strFileExt(), ".dat");
    }
    u.strPath("  /tmp/Listados ");
    EXPECT_EQ(u.strPath(), "/tmp/Listados/");
    // A blank folder doesn't replace the one already set.
    u.strPath("   ");
    EXPECT_EQ(u.strPath(), "/tmp/Listados/");
}
