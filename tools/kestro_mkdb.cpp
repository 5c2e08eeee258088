// kestro_mkdb [--keep TABLE]... <db> <file.sql>...: creates a database and runs each SQL file
// in order (one at least). With --keep, an existing <db> is replaced and the rows of each TABLE
// are carried over from it (the rows the user can change survive a rebuild); a new file
// without a kept table replaces nothing.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/build_database.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tools::BuildOptions options;
    size_t i = 0;
    while (i + 1 < args.size() && args[i] == "--keep") {
        options.keepTables.push_back(args[i + 1]);
        i += 2;
    }
    // Without a script there is nothing to build: with --keep it would replace the file with
    // an empty one.
    if (i + 1 >= args.size() || args[i].empty() || args[i][0] == '-') {
        std::fprintf(stderr, "usage: kestro_mkdb [--keep TABLE]... <new.db> <file.sql>...\n");
        return 2;
    }
    std::string target = args[i];
    std::vector<std::string> scripts(args.begin() + static_cast<long>(i) + 1, args.end());
    std::string error =
        tools::buildDatabase(target, scripts, !options.keepTables.empty(), options);
    if (!error.empty()) {
        std::fprintf(stderr, "kestro_mkdb: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
