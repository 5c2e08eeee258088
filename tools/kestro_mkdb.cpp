// kestro_mkdb <new.db> <file.sql>...: creates a database and runs each SQL file in order.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/build_database.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestro_mkdb <new.db> <file.sql>...\n");
        return 2;
    }
    std::vector<std::string> scripts(argv + 2, argv + argc);
    std::string error = tools::buildDatabase(argv[1], scripts);
    if (!error.empty()) {
        std::fprintf(stderr, "kestro_mkdb: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
