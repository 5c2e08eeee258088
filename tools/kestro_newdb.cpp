// kestro_newdb <new write database>: an empty write database from the design SQL.
// kestro_newdb --demo <folder>: a demo write database ESCRITURA.MDB with one declarant and
// the settings file KESTRO.INI that points the program at it (both replaced if present).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db.h"
#include "platform/system.h"
#include "tools/build_database.h"
#include "tools/write_design.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "kestro_newdb: %s\n", message.c_str());
    return 1;
}

// The design the program carries, the same text that it compares a file with at start-up.
tools::BuildOptions design() {
    tools::BuildOptions options;
    options.firstSql = tools::writeDesignSql();
    return options;
}

int makeDemo(const std::string& folderArg) {
    std::error_code ec;
    fs::create_directories(folderArg, ec);
    fs::path folder = fs::absolute(folderArg, ec);
    if (ec || !fs::is_directory(folder)) return fail(folderArg + ": not a folder");
    folder = folder.lexically_normal();

    std::vector<std::string> demo = tools::sqlFiles(sys::programDir() + "/sql/demo");
    if (demo.empty()) return fail(sys::programDir() + "/sql/demo: no demo SQL files");

    std::string dbPath = (folder / "ESCRITURA.MDB").string();
    std::string iniPath = (folder / "KESTRO.INI").string();
    std::string error = tools::buildDatabase(dbPath, demo, true, design());
    if (!error.empty()) return fail(error);

    std::string nif;
    try {
        db::DatabasePtr db = db::Database::open(dbPath, false, true);
        db::Recordset rs = db->openRecordset("SELECT NIF FROM DECLARANTE ORDER BY NIF");
        if (!rs.eof()) nif = rs.field(0).text;
    } catch (const VbError& e) {
        return fail(dbPath + ": " + e.boxText());
    }
    if (nif.empty()) return fail(dbPath + ": the demo rows hold no declarant");

    std::ofstream ini(iniPath, std::ios::binary | std::ios::trunc);
    ini << "[PARAMETROS]\nNIF=" << nif << "\n\n[OPCIONES]\nIDIOMA=C\nBASEDATOSESCRITURA=" << dbPath
        << "\n";
    ini.close();
    if (!ini) return fail(iniPath + ": cannot write the settings file");
    std::printf("%s\n%s\n", dbPath.c_str(), iniPath.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--demo") return makeDemo(args[1]);
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        std::fprintf(stderr,
                     "usage: kestro_newdb <new write database>\n"
                     "       kestro_newdb --demo <folder>\n");
        return 2;
    }
    std::string error = tools::buildDatabase(args[0], {}, false, design());
    return error.empty() ? 0 : fail(error);
}
