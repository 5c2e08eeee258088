// A write database of an earlier design opened against the program's design, on real
// temporary files: brought up to it with a dated copy of the old file beside it, or refused,
// untouched, with what cannot be added named; a copy that fails or is killed half way never
// leaves a file under the copy's name; a file that is no write database is left alone.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db.h"
#include "platform/db_design.h"
#include "platform/tests/vfs_fallos.h"
#include "tools/write_design.h"

namespace {

namespace fs = std::filesystem;
using Kind = db::DesignItem::Kind;
using Why = db::DesignItem::Why;
using db::CopyFailure;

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
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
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
    EXPECT_EQ(fs::status(r.copy).permissions(), fs::status(path_).permissions());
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
        std::string disenoMas = "";  // added to the program's design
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
        // Refused up front, not left to the engine: the box says it with our own text.
        {"a column that needs a value in every row and has no default",
         "CREATE TABLE NOTAS (ID INTEGER PRIMARY KEY); INSERT INTO NOTAS VALUES (1);",
         "NOTAS.TEXTO", Why::NotAddable,
         "CREATE TABLE NOTAS (ID INTEGER PRIMARY KEY, TEXTO TEXT NOT NULL);"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(path_);
        make(c.anterior);
        const std::string antes = bytes(path_);
        db::DesignUpgrade r =
            db::upgradeDesign(path_, std::string(tools::writeDesignSql()) + c.disenoMas);
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_EQ(r.refused[0].name, c.item);
        EXPECT_EQ(r.refused[0].why, c.why);
        if (c.why == Why::NotAddable) {
            EXPECT_EQ(r.refused[0].detail, "");
        }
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

// Files that are no write database of this program: nothing compared, added or copied, and
// not a byte changed (a missing table would otherwise be "added").
TEST_F(DisenoEscritura, AFileWithoutTheBooksTablesIsNoWriteDatabase) {
    struct Caso {
        const char* nombre;
        const char* sql;  // nullptr: an empty file
    };
    const Caso casos[] = {
        {"an empty file", nullptr},
        {"a database of other tables, as the local one",
         "CREATE TABLE LISTA_SERIES (CODIGO TEXT PRIMARY KEY, TXT_CAS TEXT, TXT_EUS TEXT);"
         "INSERT INTO LISTA_SERIES VALUES ('01', 'EMITIDAS', 'JAULKIAK');"},
        {"the declarant and two of the three books",
         "CREATE TABLE DECLARANTE (NIF TEXT PRIMARY KEY); CREATE TABLE EMITIDAS (CODIGO INTEGER);"
         "CREATE TABLE RECIBIDAS (CODIGO INTEGER);"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(path_);
        if (c.sql) {
            db::Database::create(path_)->executeScript(c.sql);
        } else {
            std::ofstream(path_, std::ios::binary);
        }
        const std::string antes = bytes(path_);
        db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
        EXPECT_TRUE(r.notWriteDatabase);
        EXPECT_TRUE(r.added.empty());
        EXPECT_TRUE(r.refused.empty());
        EXPECT_EQ(r.copy, "");
        EXPECT_EQ(bytes(path_), antes);
        EXPECT_EQ(files(), (std::vector<std::string>{"Libros.mdb"}));
    }
    fs::remove(path_);
    make("");
    EXPECT_FALSE(db::upgradeDesign(path_, tools::writeDesignSql()).notWriteDatabase);
}

// An older file of some hundreds of kilobytes: its copy takes several writes.
class CopiaGrande : public DisenoEscritura {
protected:
    void SetUp() override {
        DisenoEscritura::SetUp();
        make(std::string(kAnterior)
             + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
               "INSERT INTO LISTA_NIF (NIF, NOMBRE_CAS, NOMBRE_EUS) SELECT printf('%08dZ', i), "
               "printf('%0100d', i), printf('%0100d', i) FROM n;");
        antes_ = bytes(path_);
        ASSERT_GT(antes_.size(), 4u * 64 * 1024);
    }
    void TearDown() override {
        vfs_fallos::quitar();
        DisenoEscritura::TearDown();
    }
    std::vector<std::string> copies() const {
        std::vector<std::string> out;
        for (const std::string& f : files())
            if (f.rfind("Libros-", 0) == 0) out.push_back(dir_ + "/" + f);
        return out;
    }
    std::string antes_;
};

// A copy that cannot be made, or fails half way: the reason is given, nothing is changed and
// neither the copy nor its partial file is left.
TEST_F(CopiaGrande, ACopyThatFailsChangesNothingAndLeavesNoFile) {
    struct Caso {
        const char* nombre;
        long cambio;  // the write of the copy that fails; 0: its file cannot be made
        int codigo;
        CopyFailure motivo;
        bool sinPermiso = false;  // the folder's own permissions, where they bind (not root)
    };
    const Caso casos[] = {
        {"a folder without write permission", 0, SQLITE_OK, CopyFailure::CannotCreate, true},
        {"a folder that takes no new file", 0, SQLITE_OK, CopyFailure::CannotCreate},
        {"the disk full half way", 3, SQLITE_FULL, CopyFailure::DiskFull},
        {"a write failing half way", 2, SQLITE_IOERR_WRITE, CopyFailure::WriteFailed},
        {"the sync of the whole copy failing", -1, SQLITE_IOERR_FSYNC, CopyFailure::WriteFailed},
    };
    const long escrituras = static_cast<long>((antes_.size() + 65535) / 65536);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.sinPermiso && ::geteuid() == 0) continue;  // root writes anywhere
        vfs_fallos::instalar();
        if (c.sinPermiso)
            fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        else if (c.cambio == 0)
            vfs_fallos::negarApertura(".copia.tmp");
        else
            vfs_fallos::fallarEn(".copia.tmp", c.cambio > 0 ? c.cambio : escrituras + 1,
                                 c.codigo);
        db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
        vfs_fallos::quitar();
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(r.copyFailure, c.motivo);
        EXPECT_TRUE(r.added.empty());
        EXPECT_EQ(r.copy, "");
        EXPECT_EQ(bytes(path_), antes_);
        EXPECT_EQ(files(), (std::vector<std::string>{"Libros.mdb"}));
    }
    // Nothing of the failures stays in the way of the next start-up.
    db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
    EXPECT_EQ(r.copyFailure, CopyFailure::None);
    ASSERT_EQ(copies(), std::vector<std::string>{r.copy});
    EXPECT_EQ(bytes(r.copy), antes_);
}

// Killed at a write of the copy, at its sync, and at the first change after it: a file under
// the copy's name is always the whole file; the file itself is as it was, and the next
// start-up removes what the kill left and brings the file up.
TEST_F(CopiaGrande, AKillDuringTheCopyLeavesNoHalfCopyUnderItsName) {
    const long escrituras = static_cast<long>((antes_.size() + 65535) / 65536);
    struct Caso {
        const char* nombre;
        long cambio;
        bool copiaEntera;  // the copy had its name when the kill came
    };
    const Caso casos[] = {
        {"at the first write", 1, false},
        {"half way", escrituras / 2 + 1, false},
        {"at the last write", escrituras, false},
        {"at the sync of the copy", escrituras + 1, false},
        {"at the first change of the file", escrituras + 2, true},
    };
    const std::string parcial = db::partialCopyName(path_);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const std::string& f : copies()) fs::remove(f);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            vfs_fallos::instalar(c.cambio);
            db::upgradeDesign(path_, tools::writeDesignSql());
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), vfs_fallos::kCodigoMuerte);
        EXPECT_EQ(bytes(path_), antes_);
        if (c.copiaEntera) {
            ASSERT_EQ(copies().size(), 1u);
            EXPECT_EQ(bytes(copies()[0]), antes_);
        } else {
            EXPECT_TRUE(copies().empty()) << ::testing::PrintToString(files());
            ASSERT_TRUE(fs::exists(parcial));
        }
        if (c.cambio > 1 && c.cambio <= escrituras) {  // the copy seen growing
            EXPECT_GT(fs::file_size(parcial), 0u);
            EXPECT_LT(fs::file_size(parcial), antes_.size());
        }

        db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
        ASSERT_FALSE(r.copy.empty());
        EXPECT_FALSE(fs::exists(parcial));
        for (const std::string& f : copies()) EXPECT_EQ(bytes(f), antes_) << f;
        // Back to the older file for the next kill.
        fs::remove(path_);
        fs::copy_file(r.copy, path_);
    }
}

// Two start-ups at once on one older file, each with the program's idle connection and the
// upgrade's own: both go through, one brings it up with one copy, the other finds it done.
TEST_F(CopiaGrande, TwoStartUpsAtOnceUpgradeOnceWithOneCopy) {
    for (int ronda = 0; ronda < 8; ++ronda) {
        SCOPED_TRACE(ronda);
        int salida[2], arranque[2];
        ASSERT_EQ(::pipe(salida), 0);
        ASSERT_EQ(::pipe(arranque), 0);
        pid_t hijos[2];
        for (pid_t& hijo : hijos) {
            hijo = ::fork();
            ASSERT_GE(hijo, 0);
            if (hijo != 0) continue;
            ::close(salida[0]);
            ::close(arranque[1]);
            std::string dicho;
            try {
                db::DatabasePtr programa = db::Database::open(path_);
                char c;
                (void)!::read(arranque[0], &c, 1);  // both start together
                db::DesignUpgrade r = db::upgradeDesign(path_, tools::writeDesignSql());
                dicho = (r.copy.empty() ? "-" : "C") + std::to_string(r.added.size()) + "/"
                        + std::to_string(r.refused.size()) + ";";
            } catch (const VbError& e) {
                dicho = e.boxText() + ";";
            }
            (void)!::write(salida[1], dicho.data(), dicho.size());
            ::_exit(0);
        }
        ::close(salida[1]);
        ::close(arranque[0]);
        ::close(arranque[1]);
        std::string dichos;
        char buf[512];
        for (ssize_t n; (n = ::read(salida[0], buf, sizeof buf)) > 0;) dichos.append(buf, n);
        ::close(salida[0]);
        for (pid_t hijo : hijos) {
            int status = 0;
            ASSERT_EQ(::waitpid(hijo, &status, 0), hijo);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_TRUE(dichos == "C8/0;-0/0;" || dichos == "-0/0;C8/0;") << dichos;
        ASSERT_EQ(copies().size(), 1u) << ::testing::PrintToString(files());
        EXPECT_EQ(bytes(copies()[0]), antes_);
        EXPECT_EQ(db::Database::open(path_)->openRecordset("PRAGMA integrity_check").field(0).text,
                  "ok");
        EXPECT_EQ(files().size(), 2u) << ::testing::PrintToString(files());
        // Back to the older file for the next round.
        const std::string copia = copies()[0];
        fs::remove(path_);
        fs::rename(copia, path_);
    }
}

}  // namespace
