// Building a database file from SQL script files, all or nothing.
#include "tools/build_database.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>

#include "platform/db.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return !in.bad();
}

}  // namespace

std::string buildDatabase(const std::string& target, const std::vector<std::string>& scripts,
                          bool replace) {
    std::error_code ec;
    if (!replace && fs::exists(target, ec)) return target + ": the file already exists";
    std::string side = target + ".part";
    fs::remove(side, ec);
    try {
        {
            db::DatabasePtr db = db::Database::create(side);
            // The side file is thrown away on any failure, so no journal on disk is needed.
            db->executeScript("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;");
            for (const std::string& script : scripts) {
                std::string text;
                if (!readFile(script, text)) {
                    fs::remove(side, ec);
                    return script + ": cannot read the file";
                }
                try {
                    db->executeScript(text);
                } catch (const VbError& e) {
                    db.reset();
                    fs::remove(side, ec);
                    return script + ": " + e.boxText();
                }
            }
            db->close();
        }
        fs::rename(side, target);
    } catch (const VbError& e) {
        fs::remove(side, ec);
        return target + ": " + e.boxText();
    } catch (const std::exception& e) {
        fs::remove(side, ec);
        return target + ": " + e.what();
    }
    return "";
}

std::vector<std::string> sqlFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace tools
