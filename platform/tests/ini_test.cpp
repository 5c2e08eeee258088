// Tests of the settings-file reader and writer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini.h"

namespace {

// A private folder with helpers to write and read whole files.
class IniFiles : public ::testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so every test gets its own folder and no file is
    // shared between them.
    void SetUp() override {
        // mkdtemp overwrites the X characters in place with the unique suffix, so the template has
        // to be a writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/ini_test_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Replaces any file of that name, so a test can reuse one name for different contents.
    std::string file(const std::string& name, const std::string& content) {
        std::string path = dir_ + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed to the reader.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Returns the raw bytes, so tests can compare line ends and blank lines that the ini functions
    // would hide. A file that cannot be opened gives an empty string.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir_;
};

// One row of the reading table: the whole file content, the section and key to ask for, and the
// result.
struct ReadCase {
    const char* what;
    const char* content;
    const char* section;
    const char* key;
    const char* expected;  // with default "DEF"
};

TEST_F(IniFiles, ReadsValuesWhateverTheLayout) {
    // A default that no row stores tells a missing key from an empty one: "k=" must give "", while
    // an absent k gives DEF. Blanks are trimmed before one outer pair of quotes is removed, so [
    // "a" y "b" ] becomes [a" y "b], and a lone quote has no partner and stays.
    const ReadCase cases[] = {
        {"plain", "[A]\nk=v\n", "A", "k", "v"},
        {"blanks around = and value", "[A]\n   k   =   some value  \n", "A", "k", "some value"},
        {"tabs", "[A]\n\tk\t=\tv\t\n", "A", "k", "v"},
        {"blanks inside brackets", "[  A  ]\nk=v\n", "A", "k", "v"},
        {"section name case", "[Datos]\nk=v\n", "DATOS", "k", "v"},
        {"key name case", "[A]\nNifDec=B123\n", "A", "NIFDEC", "B123"},
        {"value keeps its case", "[A]\nk=MiXeD\n", "A", "k", "MiXeD"},
        {"comment line skipped", "[A]\n;k=commented\nk=real\n", "A", "k", "real"},
        {"indented comment", "[A]\n   ; k=no\n", "A", "k", "DEF"},
        {"CRLF", "[A]\r\nk=v\r\nj=w\r\n", "A", "j", "w"},
        {"no final newline", "[A]\nk=v", "A", "k", "v"},
        {"UTF-8 value", "[A]\nnombre=Iñaki Zubía\n", "A", "nombre", "Iñaki Zubía"},
        {"byte-order mark", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"= inside value", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"duplicate key: first wins", "[A]\nk=first\nk=second\n", "A", "k", "first"},
        {"duplicate key other case", "[A]\nK=first\nk=second\n", "A", "k", "first"},
        {"missing section", "[A]\nk=v\n", "B", "k", "DEF"},
        {"missing key", "[A]\nk=v\n", "A", "x", "DEF"},
        {"key of another section", "[A]\nk=v\n[B]\nj=w\n", "A", "j", "DEF"},
        {"key before any section", "k=v\n[A]\n", "A", "k", "DEF"},
        {"line without =", "[A]\njunk\nk=v\n", "A", "k", "v"},
        {"second section of same name", "[A]\nx=1\n[B]\n[A]\nk=v\n", "A", "k", "v"},
        {"empty file", "", "A", "k", "DEF"},
        {"quoted value", "[OPCIONES]\nBASEDATOSESCRITURA=\"/ruta con blancos/E.MDB\"\n",
         "OPCIONES", "BASEDATOSESCRITURA", "/ruta con blancos/E.MDB"},
        {"quotes inside kept", "[A]\nk = \"a\" y \"b\" \n", "A", "k", "a\" y \"b"},
        {"one quote kept", "[A]\nk=\"\n", "A", "k", "\""},
        {"empty quotes", "[A]\nk=\"\"\n", "A", "k", ""},
        {"Spanish case of a section", "[Año]\nk=v\n", "AÑO", "k", "v"},
        {"Spanish case of a key", "[A]\nañadido=s\n", "a", "AÑADIDO", "s"},
        {"accented key", "[A]\nÍNDICE=1\n", "A", "índice", "1"},
    };
    for (const auto& c : cases) {
        std::string path = file("t.ini", c.content);
        // EXPECT lets the remaining rows run after a mismatch, and the row's label tells which one
        // failed.
        EXPECT_EQ(ini::readString(path, c.section, c.key, "DEF"), c.expected) << c.what;
    }
}

TEST_F(IniFiles, MissingFileOrDirectoryReadsAsDefault) {
    EXPECT_EQ(ini::readString(dir_ + "/none.ini", "A", "k", "DEF"), "DEF");
    EXPECT_EQ(ini::readString(dir_, "A", "k", "DEF"), "DEF");  // a folder, not a file
    EXPECT_EQ(ini::readString("", "A", "k", "DEF"), "DEF");
    // With no default argument, a failed lookup gives an empty string.
    EXPECT_EQ(ini::readString(dir_ + "/none.ini", "A", "k"), "");
    EXPECT_TRUE(ini::readKeys(dir_, "A").empty());
    EXPECT_TRUE(ini::readKeys(dir_ + "/none.ini", "A").empty());
}

TEST_F(IniFiles, ReadsKeyNamesInFileOrder) {
    std::string path = file("k.ini",
                            "[A]\r\nzeta=1\r\n; note=x\r\nalfa = 2\r\nZETA=3\r\n[B]\r\nb=1\r\n"
                            "[a]\r\nbeta=4\r\n");
    // Both [A] and [a] contribute. ZETA repeats zeta in another case, so it is listed once, in its
    // first spelling, and the commented note is left out.
    EXPECT_EQ(ini::readKeys(path, "a"), (std::vector<std::string>{"zeta", "alfa", "beta"}));
    EXPECT_TRUE(ini::readKeys(path, "C").empty());
    EXPECT_TRUE(ini::readKeys(path, "").empty());
    EXPECT_TRUE(ini::readKeys(path, "   ").empty());
    // Case folding covers accented letters in section names too, so [Año] and [AÑO] merge and MES
    // counts as a repeat of mes.
    EXPECT_EQ(ini::readKeys(file("n.ini", "[Año]\nmes=1\n[AÑO]\nMES=2\ndía=3\n"), "año"),
              (std::vector<std::string>{"mes", "día"}));
}

TEST_F(IniFiles, WriteThenReadCreatesFileAndSection) {
    std::string path = dir_ + "/new.ini";
    ASSERT_TRUE(ini::writeString(path, "Datos", "NIF", "B12345678"));
    ASSERT_TRUE(ini::writeString(path, "Datos", "Idioma", "c"));
    ASSERT_TRUE(ini::writeString(path, "Otra", "Vacio", ""));
    EXPECT_EQ(ini::readString(path, "DATOS", "nif"), "B12345678");
    EXPECT_EQ(ini::readString(path, "Datos", "Idioma"), "c");
    EXPECT_EQ(ini::readString(path, "Otra", "Vacio", "DEF"), "");
    // Names keep the caller's spelling, and a blank line separates a new section from the one
    // before it.
    EXPECT_EQ(contents(path), "[Datos]\nNIF=B12345678\nIdioma=c\n\n[Otra]\nVacio=\n");
}

TEST_F(IniFiles, WriteKeepsOtherLinesAndLineEnds) {
    std::string path = file("keep.ini",
                            "; settings\r\n[A]\r\n  k =  old  \r\nother = 1\r\n\r\n"
                            "[B]\r\nk=b\r\n");
    // The whole line is rewritten with the caller's key spelling and without the old blanks: "  k
    // =  old  " becomes "K=new". Its CRLF stays, as do the other lines.
    ASSERT_TRUE(ini::writeString(path, "a", "K", "new"));
    EXPECT_EQ(contents(path), "; settings\r\n[A]\r\nK=new\r\nother = 1\r\n\r\n[B]\r\nk=b\r\n");
    // A new key goes at the end of its own section, not at the end of the file.
    ASSERT_TRUE(ini::writeString(path, "A", "added", "x"));
    // The new line goes before the blank line that closes the section, and takes the file's CRLF
    // ending.
    EXPECT_EQ(contents(path),
              "; settings\r\n[A]\r\nK=new\r\nother = 1\r\nadded=x\r\n\r\n[B]\r\nk=b\r\n");
    EXPECT_EQ(ini::readString(path, "B", "k"), "b");
}

TEST_F(IniFiles, WriteReplacesTheKeyThatReadsFind) {
    std::string path = file("dup.ini", "[A]\nk=first\nk=second\n");
    // Reads return the first duplicate, so the writer must change that one; changing the second
    // would leave reads returning "first".
    ASSERT_TRUE(ini::writeString(path, "A", "k", "changed"));
    EXPECT_EQ(ini::readString(path, "A", "k"), "changed");
}

TEST_F(IniFiles, WriteRefusesWhatItCannotWriteSafely) {
    EXPECT_FALSE(ini::writeString(dir_, "A", "k", "v"));  // a folder
    // Missing parent folders are not created.
    EXPECT_FALSE(ini::writeString(dir_ + "/no/such/x.ini", "A", "k", "v"));
    std::string path = file("x.ini", "[A]\nk=v\n");
    // A value with a line break would add keys of its own to the file.
    EXPECT_FALSE(ini::writeString(path, "A", "k", "v\n[B]\nevil=1"));
    // Lines split at their first equals sign, so "k=x=v" would read back as key k with value
    // "x=v".
    EXPECT_FALSE(ini::writeString(path, "A", "k=x", "v"));
    EXPECT_FALSE(ini::writeString(path, "", "k", "v"));
    // A refused write must leave the existing file byte for byte as it was.
    EXPECT_EQ(contents(path), "[A]\nk=v\n");
}

TEST_F(IniFiles, DeleteKeyRemovesOnlyThatKey) {
    std::string path = file("del.ini", "[A]\nk=1\nj=2\nK=3\n[B]\nk=4\n");
    // Both k=1 and K=3 must go: removing just the first would let the later duplicate surface as
    // the value. The k of [B] stays.
    ASSERT_TRUE(ini::deleteKey(path, "a", "k"));
    EXPECT_EQ(ini::readString(path, "A", "k", "DEF"), "DEF");
    EXPECT_EQ(contents(path), "[A]\nj=2\n[B]\nk=4\n");
    // Deleting from an absent file counts as success, since the key is already not there, whereas
    // a folder as path is a failure.
    EXPECT_TRUE(ini::deleteKey(dir_ + "/none.ini", "A", "k"));
    EXPECT_NE(::access((dir_ + "/none.ini").c_str(), F_OK), 0);  // not created
    EXPECT_FALSE(ini::deleteKey(dir_, "A", "k"));
}

}  // namespace
