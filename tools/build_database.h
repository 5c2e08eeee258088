// Building a database file from SQL script files, all or nothing.
#pragma once

#include <string>
#include <vector>

namespace tools {

// Creates `target` and runs each script in order. The work goes to a side file that replaces
// `target` only when every script ran, so a failure leaves no file behind. Returns "" on
// success, else the reason. Fails when `target` exists unless `replace` is set.
std::string buildDatabase(const std::string& target, const std::vector<std::string>& scripts,
                          bool replace = false);

// The "*.sql" files of a folder, sorted by name (none when the folder is missing).
std::vector<std::string> sqlFiles(const std::string& folder);

}  // namespace tools
