// Building a database file from SQL script files, all or nothing.
#include "tools/build_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/db.h"
#include "platform/text.h"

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

// The file's data on the disk, so that a power cut after the rename cannot leave its name on
// a file of missing pages. "" or the reason.
std::string synced(const std::string& path, bool folder) {
    int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        std::string why = path + ": cannot sync: " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return why;
    }
    ::close(fd);
    return "";
}

std::string folderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

namespace {

std::string joined(const std::vector<std::string>& names, const std::string& prefix) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + prefix + "\"" + n + "\"";
    return out;
}

// The rows of `table` in the old file whose key the new file also has, over the columns both
// have: the new file's other rows and columns stay as its scripts made them.
void carryOver(db::Database& side, const std::string& table) {
    const char* old = "ANTERIOR";
    auto columns = [&](const std::string& schema, bool keyOnly) {
        db::Recordset rs = side.openRecordset(
            "SELECT name FROM pragma_table_info(?, ?) WHERE ? = 0 OR pk > 0 ORDER BY pk, cid",
            db::positional({table, schema, Variant(int32_t(keyOnly ? 1 : 0))}));
        std::vector<std::string> names;
        for (; !rs.eof(); rs.moveNext()) names.push_back(rs.field(0).text);
        return names;
    };
    std::vector<std::string> before = columns(old, false);
    if (before.empty()) return;  // the old file has no such table
    std::vector<std::string> common;
    for (const std::string& c : columns("main", false))
        for (const std::string& b : before)
            if (text::iequals(c, b)) common.push_back(c);
    std::vector<std::string> key = columns("main", true);
    if (key.empty() || common.empty()) return;
    std::string t = "\"" + table + "\"";
    side.execute("INSERT OR REPLACE INTO main." + t + " (" + joined(common, "") + ") SELECT "
                 + joined(common, "") + " FROM " + old + "." + t + " WHERE (" + joined(key, "")
                 + ") IN (SELECT " + joined(key, "") + " FROM main." + t + ")");
}

}  // namespace

std::string buildDatabase(const std::string& target, const std::vector<std::string>& scripts,
                          bool replace, const BuildOptions& options) {
    std::error_code ec;
    if (!replace && fs::exists(target, ec)) return target + ": the file already exists";
    std::string side = target + ".part";
    fs::remove(side, ec);
    try {
        {
            db::DatabasePtr db = db::Database::create(side);
            // The side file is thrown away on any failure, so no journal on disk is needed.
            db->executeScript("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;");
            if (!options.firstSql.empty()) db->executeScript(options.firstSql);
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
            if (!options.keepTables.empty() && fs::exists(target, ec)) {
                db->attach(target, "ANTERIOR");
                for (const std::string& table : options.keepTables) carryOver(*db, table);
                db->detach("ANTERIOR");
            }
            // The rows kept are the user's: a new file without their table never replaces one.
            for (const std::string& table : options.keepTables) {
                if (db->hasTable(table)) continue;
                db.reset();
                fs::remove(side, ec);
                return target + ": the new file has no table " + table + " to keep";
            }
            db->close();
        }
        // The side file was written without syncs: it is synced whole before it takes the
        // name, and the folder after, so that the rename itself survives a power cut.
        std::string failure = synced(side, false);
        if (failure.empty() && std::rename(side.c_str(), target.c_str()) != 0)
            failure = target + ": cannot replace the file: " + std::strerror(errno);
        if (!failure.empty()) {
            fs::remove(side, ec);
            return failure;
        }
        failure = synced(folderOf(target), true);
        if (!failure.empty()) return failure;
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
