// Building a database file from SQL script files, all or nothing.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct BuildOptions {
    std::string firstSql;                 // runs before the scripts (a design built in)
    std::vector<std::string> keepTables;  // rows carried over from the file replaced
};

// Creates `target` and runs each script in order. The work goes to a side file that replaces
// `target` only when every script ran, so a failure leaves no file behind (and the old one
// as it was). Returns "" on success, else the reason. Fails when `target` exists unless
// `replace` is set. When `target` exists, the rows of each kept table whose key the new file
// also has are carried over from it: what the user changed survives a rebuild.
std::string buildDatabase(const std::string& target, const std::vector<std::string>& scripts,
                          bool replace = false, const BuildOptions& options = {});

// The "*.sql" files of a folder, sorted by name (none when the folder is missing).
std::vector<std::string> sqlFiles(const std::string& folder);

}  // namespace tools
