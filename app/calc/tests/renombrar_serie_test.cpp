// The rename of the rectifying series over both files, against real temporary files: ended
// at every change of its commit by a kill, then both files agree and are whole; every
// journal it deletes is synced with its folder; without the list's row nothing is written.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/calc/renombrar_serie.h"
#include "components/tests/bd_prueba.h"
#include "platform/tests/vfs_fallos.h"

namespace {

namespace fs = std::filesystem;

class RenombrarFicheros : public ::testing::Test {
protected:
    void SetUp() override {
        // Built once, then copied afresh for every run.
        prueba::crearBDDesdeDatos(carpeta_.fichero("local.orig"), "local").reset();
        auto e = prueba::crearBDDesdeDatos(carpeta_.fichero("escritura.orig"), "write");
        for (int c = 1; c <= 30; ++c) {
            e->execute(
                "INSERT INTO RECTIFICADAS (CODIGO, NIF_DEC, EJERCICIO, SERIE, SERIE_ANT, "
                "N_FACTURA_RTF, DESC_RECTIFICACION) VALUES (?, ?, 2003, 'RECT', 'R', ?, ?)",
                db::positional({Variant(int32_t(c)), Variant("12345678Z"),
                                c % 2 ? Variant(int32_t(c)) : Variant(),
                                Variant("R/" + std::to_string(c))}));
        }
        e.reset();
        reponer();
    }
    void reponer() {
        for (const char* f : {"local", "escritura"}) {
            fs::copy_file(carpeta_.fichero(std::string(f) + ".orig"), carpeta_.fichero(f),
                          fs::copy_options::overwrite_existing);
        }
        for (const auto& e : fs::directory_iterator(carpeta_.ruta())) {
            std::string n = e.path().filename().string();
            if (n.find("-journal") != std::string::npos || n.find("-mj") != std::string::npos)
                fs::remove(e.path());
        }
    }
    std::string local() const { return carpeta_.fichero("local"); }
    std::string escritura() const { return carpeta_.fichero("escritura"); }

    // "vieja" or "nueva" when both files agree on one of them; anything else says what differs.
    // Each file must also be whole.
    std::string estado() {
        auto e = db::Database::open(escritura());
        auto l = db::Database::open(local());
        for (auto* bd : {e.get(), l.get()}) {
            auto rs = bd->openRecordset("PRAGMA integrity_check");
            if (rs.field(0).text != "ok") return bd->path() + ": " + rs.field(0).text;
        }
        auto cuenta = [&](db::Database& bd, const std::string& sql) {
            auto rs = bd.openRecordset(sql);
            return std::stol(rs.field(0).text);
        };
        long nuevas = cuenta(*e,
                             "SELECT COUNT(*) FROM RECTIFICADAS WHERE SERIE = 'NUEVA' AND "
                             "(N_FACTURA_RTF IS NULL OR (SERIE_ANT = 'NUEVA' AND "
                             "DESC_RECTIFICACION LIKE 'NUEVA/%'))");
        long viejas = cuenta(*e,
                             "SELECT COUNT(*) FROM RECTIFICADAS WHERE SERIE = 'RECT' AND "
                             "SERIE_ANT = 'R' AND DESC_RECTIFICACION LIKE 'R/%'");
        long lista = cuenta(*l,
                            "SELECT COUNT(*) FROM LISTA_SERIES WHERE CODIGO = '02' AND "
                            "TXT_CAS = 'NUEVA' AND TXT_EUS = 'NUEVA'");
        if (nuevas == 30 && lista == 1) return "nueva";
        if (viejas == 30 && lista == 0) return "vieja";
        return "new rows " + std::to_string(nuevas) + ", old rows " + std::to_string(viejas)
               + ", list renamed " + std::to_string(lista);
    }

    prueba::CarpetaTemporal carpeta_;
};

// A child process renames, ended at its n-th change of a file, for every n until one run
// ends by itself: the files never disagree and never need more than their journals.
TEST_F(RenombrarFicheros, AKillAtAnyChangeLeavesBothRenamedOrNeither) {
    long muertes = 0;
    bool vieja = false, nueva = false;
    for (long n = 1; n < 500; ++n) {
        reponer();
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            vfs_fallos::instalar(n);
            try {
                auto e = db::Database::open(escritura());
                RenombrarSerieRectificadas(*e, local(), "NUEVA", "12345678Z");
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int estadoHijo = 0;
        ASSERT_EQ(waitpid(hijo, &estadoHijo, 0), hijo);
        ASSERT_TRUE(WIFEXITED(estadoHijo));
        int codigo = WEXITSTATUS(estadoHijo);
        std::string visto = estado();
        ASSERT_TRUE(visto == "vieja" || visto == "nueva")
            << "killed at change " << n << ": " << visto;
        (visto == "nueva" ? nueva : vieja) = true;
        if (codigo == 0) {
            EXPECT_EQ(visto, "nueva");
            break;
        }
        ASSERT_EQ(codigo, vfs_fallos::kCodigoMuerte) << "the rename failed at change " << n;
        ++muertes;
    }
    // The commit has steps on both sides of its one moment.
    EXPECT_GT(muertes, 5);
    EXPECT_TRUE(vieja);
    EXPECT_TRUE(nueva);
}

// A journal deleted without a sync of its folder can come back after a power cut and undo
// the commit: every one of them is synced, for the rename and for a change of one file.
TEST_F(RenombrarFicheros, EveryJournalDeletedAtCommitIsSyncedWithItsFolder) {
    vfs_fallos::instalar();
    {
        auto e = db::Database::open(escritura());
        ASSERT_EQ(RenombrarSerieRectificadas(*e, local(), "NUEVA", "12345678Z"),
                  ResultadoRenombrar::Renombrada);
        e->execute("UPDATE RECTIFICADAS SET NOMBRE = 'X' WHERE CODIGO = 1");
        auto l = db::Database::open(local());
        l->execute("UPDATE LISTA_SERIES SET TXT_EUS = 'Y' WHERE CODIGO = '01'");
    }
    auto borrados = vfs_fallos::borrados();
    vfs_fallos::quitar();
    int diarios = 0, superdiarios = 0;
    for (const auto& b : borrados) {
        bool diario = b.fichero.find("-journal") != std::string::npos;
        bool superdiario = b.fichero.find("-mj") != std::string::npos;
        if (!diario && !superdiario) continue;
        diarios += diario;
        superdiarios += superdiario;
        EXPECT_TRUE(b.carpetaSincronizada) << b.fichero;
    }
    EXPECT_EQ(diarios, 4);  // two for the rename, one for each later change
    EXPECT_EQ(superdiarios, 1);
    EXPECT_EQ(estado(), "nueva");
}

// The engine's settings on both files of the rename: a journal that is deleted, a sync at
// every step; both stay after the other file is attached and detached.
TEST_F(RenombrarFicheros, BothFilesKeepARollbackJournalAndTheStrongestSync) {
    auto e = db::Database::open(escritura());
    e->attach(local(), "OTRA");
    auto pragma = [&](const std::string& sql) {
        std::string valor;
        auto leer = [](void* v, int, char** cols, char**) {
            *static_cast<std::string*>(v) = cols[0] ? cols[0] : "";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(e->handle(), sql.c_str(), leer, &valor, nullptr), SQLITE_OK);
        return valor;
    };
    for (const char* esquema : {"main", "OTRA"}) {
        EXPECT_EQ(pragma(std::string("PRAGMA ") + esquema + ".journal_mode"), "delete") << esquema;
        EXPECT_EQ(pragma(std::string("PRAGMA ") + esquema + ".synchronous"), "3")  // EXTRA
            << esquema;
    }
    e->detach("OTRA");
    // An attach never makes a file.
    EXPECT_THROW(e->attach(carpeta_.fichero("falta"), "OTRA"), db::DbError);
    EXPECT_FALSE(fs::exists(carpeta_.fichero("falta")));
}

// Without the list's row for the series, nothing is written in either file.
TEST_F(RenombrarFicheros, WithoutTheListRowNothingIsWritten) {
    {
        auto l = db::Database::open(local());
        l->execute("DELETE FROM LISTA_SERIES WHERE CODIGO = '02'");
    }
    auto e = db::Database::open(escritura());
    EXPECT_EQ(RenombrarSerieRectificadas(*e, local(), "NUEVA", "12345678Z"),
              ResultadoRenombrar::SinFilaEnLista);
    auto rs = e->openRecordset("SELECT COUNT(*) FROM RECTIFICADAS WHERE SERIE = 'RECT'");
    EXPECT_EQ(rs.field(0).text, "30");
    rs.close();
    // Nothing left attached or open: the next change commits.
    e->execute("UPDATE RECTIFICADAS SET NOMBRE = 'X'");
    auto lista = e->openRecordset("SELECT COUNT(*) FROM pragma_database_list");
    EXPECT_EQ(lista.field(0).text, "1");
}

}  // namespace
