// A write database of an earlier design opened against the program's design, on real
// temporary files: brought up to it with a dated copy of the old file beside it, or refused,
// untouched, with what cannot be added named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db.h"
#include "platform/db_design.h"
#include "tools/write_design.h"

namespace {

namespace fs = std::filesystem;
using Kind = db::DesignItem::Kind;
using Why = db::DesignItem::Why;

std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class DisenoEscritura : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/db_design_test_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/Libros.mdb";
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A file of today's design, then changed by `older` into an earlier one, with invoices.
    void make(const std::string& older) {
        auto d = db::Database::create(path_);
        d->executeScript(tools::writeDesignSql());
        d->executeScript(
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, SERIE, N_INICIO) VALUES "
            "(1, '12345678Z', 2003, 'A', 1), (2, '12345678Z', 2003, 'A', 2);");
        d->executeScript(older);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string dir_, path_;
};

// Without the stored queries of the totals and the series, without the rectified mark of the
// issued invoices and without their unique number: all of it added, rows kept.
const char* const kAnterior =
    "DELETE FROM MSYS_CONSULTAS WHERE NOMBRE LIKE 'TOTALES%' OR NOMBRE LIKE 'SERIES%';"
    "ALTER TABLE EMITIDAS DROP COLUMN MARCA_RECT;"
    "DROP INDEX EMITIDAS_NUMERO;";

TEST_F(DisenoEscritura, AnOlderFileGetsWhatItLacksWithACopyOfItBeside) {
    make(kAnterior);
    const std::string antes = bytes(path_);
    db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
    EXPECT_TRUE(r.refused.empty());
    std::vector<std::string> added;
    for (const auto& i : r.added) added.push_back(i.name);
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"EMITIDAS.MARCA_RECT", "EMITIDAS_NUMERO",
                                               "SERIES_EMITIDAS", "SERIES_RECIBIDAS",
                                               "SERIES_RECTIFICADAS", "TOTALES_EMITIDAS",
                                               "TOTALES_RECIBIDAS", "TOTALES_RECTIFICADAS"}));
    // The copy is the file as it was, dated, beside it.
    ASSERT_FALSE(r.copy.empty());
    EXPECT_EQ(fs::path(r.copy).parent_path(), fs::path(dir_));
    EXPECT_EQ(fs::path(r.copy).filename().string().rfind("Libros-", 0), 0u) << r.copy;
    EXPECT_EQ(fs::path(r.copy).extension(), ".mdb");
    EXPECT_EQ(bytes(r.copy), antes);
    EXPECT_EQ(files().size(), 2u) << ::testing::PrintToString(files());

    auto d = db::Database::open(path_);
    EXPECT_EQ(d->openRecordset("PRAGMA integrity_check").field(0).text, "ok");
    EXPECT_TRUE(d->hasQuery("SERIES_RECTIFICADAS"));
    d->execute("UPDATE EMITIDAS SET MARCA_RECT = 'x' WHERE CODIGO = 1");
    // The column as the design declares it: texts without regard to case.
    EXPECT_EQ(
        d->openRecordset("SELECT COUNT(*) FROM EMITIDAS WHERE MARCA_RECT = 'X'").field(0).text,
        "1");
    EXPECT_EQ(d->openRecordset("SELECT COUNT(*) FROM EMITIDAS").field(0).text, "2");
    EXPECT_THROW(d->execute("INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, SERIE, N_INICIO) "
                            "VALUES (3, '12345678Z', 2003, 'a', 2)"),
                 db::DbError);
    d.reset();

    // Brought up once: the next opening finds nothing to do and makes no copy.
    db::DesignUpgrade otra = db::upgradeDesign(path_, tools::writeDesignSql());
    EXPECT_TRUE(otra.added.empty());
    EXPECT_TRUE(otra.refused.empty());
    EXPECT_EQ(otra.copy, "");
    EXPECT_EQ(files().size(), 2u);
}

// What cannot be added without touching the rows: the file stays byte for byte, no copy.
TEST_F(DisenoEscritura, WhatCannotBeAddedLeavesTheFileUntouched) {
    struct Caso {
        const char* nombre;
        std::string anterior;
        std::string item;
        Why why;
    };
    const Caso casos[] = {
        {"two invoices with one number under a plain index of the unique key's name",
         std::string(kAnterior)
             + "CREATE INDEX EMITIDAS_NUMERO ON EMITIDAS (NIF_DEC, EJERCICIO, SERIE, N_INICIO);"
               "UPDATE EMITIDAS SET N_INICIO = 1;",
         "EMITIDAS_NUMERO", Why::RowsBreakUniqueKey},
        {"two invoices with one number, no index",
         std::string(kAnterior) + "UPDATE EMITIDAS SET N_INICIO = 1;", "EMITIDAS_NUMERO",
         Why::RowsBreakUniqueKey},
        {"the key of the known-NIF list",
         "DROP TABLE LISTA_NIF; CREATE TABLE LISTA_NIF (NOMBRE_CAS TEXT, NOMBRE_EUS TEXT);",
         "LISTA_NIF.NIF", Why::NotAddable},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(path_);
        make(c.anterior);
        const std::string antes = bytes(path_);
        db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_EQ(r.refused[0].name, c.item);
        EXPECT_EQ(r.refused[0].why, c.why);
        EXPECT_TRUE(r.added.empty());
        EXPECT_EQ(r.copy, "");
        EXPECT_EQ(bytes(path_), antes);
        EXPECT_EQ(files(), (std::vector<std::string>{"Libros.mdb"}));
    }
}

// A file of today's design is left alone.
TEST_F(DisenoEscritura, AFileOfTodaysDesignIsLeftAlone) {
    make("");
    const std::string antes = bytes(path_);
    db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
    EXPECT_TRUE(r.added.empty());
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(bytes(path_), antes);
    EXPECT_EQ(files(), (std::vector<std::string>{"Libros.mdb"}));
}

}  // namespace
