// The rebuild that replaces a database: the new file is on the disk before it takes the old
// one's name, and the folder after, so that a power cut after the rename cannot lose the
// file. The process's own sync and rename are watched here for the test's folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db.h"
#include "tools/build_database.h"

namespace {

std::string vigilada;  // events under this folder are noted
std::vector<std::string> sucesos;

std::string rutaDe(int fd) {
    char ruta[PATH_MAX];
    ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), ruta, sizeof ruta);
    return n > 0 ? std::string(ruta, static_cast<size_t>(n)) : std::string();
}

void anotar(const std::string& suceso, const std::string& ruta) {
    if (!vigilada.empty() && ruta.rfind(vigilada, 0) == 0)
        sucesos.push_back(suceso + " " + ruta.substr(vigilada.size()));
}

}  // namespace

extern "C" int fsync(int fd) {
    anotar("sync", rutaDe(fd));
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
    anotar("rename", std::string(from) + " > " + to);
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

namespace fs = std::filesystem;

TEST(Reconstruccion, TheNewFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
    char tmpl[] = "/tmp/build_database_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = fs::canonical(tmpl).string();
    const std::string script = dir + "/00.sql", target = dir + "/local.db";
    std::ofstream(script) << "CREATE TABLE LISTA (CODIGO TEXT PRIMARY KEY, TXT TEXT);\n"
                             "INSERT INTO LISTA VALUES ('01', 'uno');\n";
    tools::BuildOptions keep{"", {"LISTA"}};
    struct Caso {
        const char* nombre;
    };
    // The first build and a rebuild over the file: the same order in both.
    for (const Caso& c : {Caso{"first build"}, Caso{"rebuild keeping the rows"}}) {
        SCOPED_TRACE(c.nombre);
        vigilada = dir;
        sucesos.clear();
        ASSERT_EQ(tools::buildDatabase(target, {script}, true, keep), "");
        vigilada.clear();
        ASSERT_GE(sucesos.size(), 3u);
        std::vector<std::string> ultimos(sucesos.end() - 3, sucesos.end());
        EXPECT_EQ(ultimos, (std::vector<std::string>{"sync /local.db.part",
                                                     "rename /local.db.part > " + target,
                                                     "sync "}))
            << ::testing::PrintToString(sucesos);
    }
    EXPECT_EQ(db::Database::open(target)->openRecordset("SELECT TXT FROM LISTA").field(0).text,
              "uno");
    fs::remove_all(dir);
}

}  // namespace
