// A database file brought up to the program's design, or left as it was.
#include "platform/db_design.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>

#include "platform/db.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace db {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row of a read, each column as text ("" for NULL), values bound in order.
Rows rows(sqlite3* conn, const std::string& sql, const std::vector<std::string>& values = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(conn, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw DbError(ErrGeneric, sqlite3_errmsg(conn));
    // Finalizes the statement on the throw below as well as on return.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
    Rows out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        out.push_back(std::move(row));
    }
    // The loop also ends on an error, so rows already read are returned only after SQLITE_DONE.
    if (rc != SQLITE_DONE) throw DbError(ErrGeneric, sqlite3_errmsg(conn));
    return out;
}

// A name as an SQL identifier, with inner quotes doubled: `A"B` becomes `"A""B"`.
std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// SQLite matches table and column names without case, so both sides of a comparison here are
// folded first.
std::string upper(const std::string& s) { return text::ucase(s); }

// Keeps only the first column, folded by upper(); a lookup in the set must fold its key the same
// way.
std::set<std::string> names(sqlite3* conn, const std::string& sql,
                            const std::vector<std::string>& values = {}) {
    std::set<std::string> out;
    for (const auto& r : rows(conn, sql, values)) out.insert(upper(r[0]));
    return out;
}

// How an index reads: unique or not, and its columns in order.
std::string indexShape(sqlite3* conn, const std::string& table, const std::string& index) {
    // A unique index on Serie and Numero reads "U:SERIE,NUMERO,", a plain one "N:SERIE,NUMERO,".
    // An index that belongs to another table gets no prefix, so it cannot match the design's
    // shape. Sort direction and a WHERE clause do not show in the text.
    std::string shape;
    for (const auto& r : rows(conn, "SELECT name, \"unique\" FROM pragma_index_list(?)", {table}))
        if (upper(r[0]) == upper(index)) shape = r[1] == "1" ? "U:" : "N:";
    for (const auto& r :
         rows(conn, "SELECT name FROM pragma_index_info(?) ORDER BY seqno", {index}))
        shape += upper(r[0]) + ",";
    return shape;
}

// "ESCRITURA.MDB" -> "ESCRITURA-20240131-093005.MDB" beside it, never over another file.
std::string copyName(const std::string& path) {
    fs::path p(path);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // A second copy within the same second gets "-2" before the extension, a third "-3". When the
    // lookup itself fails, exists() gives false, so the loop ends with that candidate.
    for (int n = 1;; ++n) {
        std::string name = p.stem().string() + "-" + stamp
                           + (n > 1 ? "-" + std::to_string(n) : std::string())
                           + p.extension().string();
        fs::path candidate = p.parent_path() / name;
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate.string();
    }
}

// A rename or a deletion lasts through a power cut only once the folder itself is synced. This is
// best effort: a folder that cannot be opened or synced is passed over silently.
void syncFolder(const std::string& file) {
    // A bare file name has an empty parent, which stands for the current folder.
    std::string folder = fs::path(file).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file as it stands, read through the engine's own handle of the connection that holds
// the write lock: opening the file a second time and closing it would drop the process's
// locks on it. The copy is written through the engine's file layer under `partial`, synced,
// and only then given its name `copy`, so that a file under that name is always whole.
CopyFailure writeCopy(sqlite3* conn, const std::string& source, const std::string& partial,
                      const std::string& copy) {
    // `from` belongs to the connection and must not be closed here; `to` is this function's own.
    sqlite3_file* from = nullptr;
    sqlite3_vfs* vfs = nullptr;
    if (sqlite3_file_control(conn, "main", SQLITE_FCNTL_FILE_POINTER, &from) != SQLITE_OK
        || sqlite3_file_control(conn, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK
        || !from || !from->pMethods || !vfs)
        return CopyFailure::WriteFailed;
    // A VFS may look for URI parameters behind the name, so it needs the layout that
    // sqlite3_create_filename builds. The name must stay valid until xClose.
    std::unique_ptr<char, void (*)(char*)> name(
        const_cast<char*>(sqlite3_create_filename(partial.c_str(), "", "", 0, nullptr)),
        [](char* n) { sqlite3_free_filename(n); });
    // The caller provides the memory for a VFS file object, szOsFile bytes long. Whole max_align_t
    // units keep it aligned, and the extra one covers the remainder: 120 bytes in units of 32
    // gives 3 + 1 = 4 units, 128 bytes. The zero fill leaves pMethods null until xOpen sets it.
    std::vector<std::max_align_t> room(static_cast<size_t>(vfs->szOsFile)
                                           / sizeof(std::max_align_t) + 1);
    auto* to = reinterpret_cast<sqlite3_file*>(room.data());
    int got = 0;
    // EXCLUSIVE makes the open fail if the partial file exists, which is why upgradeDesign deletes
    // a leftover one first.
    int rc = vfs->xOpen(vfs, name.get(), to,
                        SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                            | SQLITE_OPEN_EXCLUSIVE,
                        &got);
    if (rc != SQLITE_OK) {
        // A failed xOpen may still have set pMethods, and then the object has to be closed.
        if (to->pMethods) to->pMethods->xClose(to);
        return rc == SQLITE_FULL ? CopyFailure::DiskFull : CopyFailure::CannotCreate;
    }
    // For failures after a successful open: closes the partial file and deletes it, so no half
    // copy stays in the folder.
    auto failed = [&](int code) {
        to->pMethods->xClose(to);
        ::unlink(partial.c_str());
        return code == SQLITE_FULL ? CopyFailure::DiskFull : CopyFailure::WriteFailed;
    };
    sqlite3_int64 size = 0;
    if ((rc = from->pMethods->xFileSize(from, &size)) != SQLITE_OK) return failed(rc);
    std::vector<char> block(64 * 1024);
    for (sqlite3_int64 at = 0; at < size;) {
        // The last block is cut to what is left, because reading beyond the end gives a short-read
        // error. A file of 150000 bytes goes as 65536, 65536 and 18928; an empty one skips the
        // loop.
        int n = static_cast<int>(std::min<sqlite3_int64>(size - at, block.size()));
        rc = from->pMethods->xRead(from, block.data(), n, at);
        if (rc == SQLITE_OK) rc = to->pMethods->xWrite(to, block.data(), n, at);
        if (rc != SQLITE_OK) return failed(rc);
        at += n;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    if ((rc = to->pMethods->xSync(to, SQLITE_SYNC_FULL)) != SQLITE_OK) return failed(rc);
    to->pMethods->xClose(to);
    // Readable by whom the file itself is, no more.
    struct stat info {};
    // Done before the rename, so the copy never appears under its final name with other
    // permissions.
    if (::stat(source.c_str(), &info) == 0) ::chmod(partial.c_str(), info.st_mode & 0777);
    if (::rename(partial.c_str(), copy.c_str()) != 0) {
        // errno is read before unlink, which could overwrite it.
        CopyFailure why = errno == ENOSPC ? CopyFailure::DiskFull : CopyFailure::WriteFailed;
        ::unlink(partial.c_str());
        return why;
    }
    syncFolder(copy);
    return CopyFailure::None;
}

// A step of the change: what it adds and the statement that adds it.
struct Step {
    DesignItem item;
    std::string sql;
    // Empty for a step that runs as a script. A query step holds its name and SQL here, in the
    // order of the two placeholders.
    std::vector<std::string> values;
};

// The books' own tables, as every version of the write database had them.
const char* const kBooksTables[] = {"DECLARANTE", "EMITIDAS", "RECIBIDAS", "RECTIFICADAS"};

}  // namespace

// The name carries no date, so the next run can find a leftover. It lies in the same folder as the
// final copy, so the rename stays within one file system.
std::string partialCopyName(const std::string& path) { return path + ".copia.tmp"; }

// Works in phases: load the design in memory, lock the file, list the missing pieces as steps,
// copy the file, run the steps, commit. A return or throw before the commit rolls the file back
// through `guard`.
DesignUpgrade upgradeDesign(const std::string& path, const std::string& designSql) {
    // The design as the program carries it, in a database of its own in memory.
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> ref(raw, sqlite3_close);
    // The stored-query table is created ahead of the design's own statements, because those may
    // insert queries into it. A mistake in the design raises before the file is opened.
    std::string script = std::string("CREATE TABLE ") + Database::QueryTable
                         + " (NOMBRE TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT);\n" + designSql;
    if (sqlite3_exec(ref.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(ErrGeneric, std::string("design: ") + sqlite3_errmsg(ref.get()));

    DatabasePtr file = Database::open(path);
    sqlite3* c = file->handle();
    DesignUpgrade result;
    std::vector<Step> steps;

    // Held from the comparison to the commit, so that no other writer comes between.
    file->execute("BEGIN IMMEDIATE");
    // Declared after `file`, so it is destroyed first, while the connection is still open. It
    // calls sqlite3_exec directly because that returns an error code, and a destructor must not
    // throw.
    struct Rollback {
        Database& db;
        bool open = true;
        ~Rollback() {
            if (open) sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } guard{*file};

    // No other upgrade of this file runs while the lock is held: a partial copy is a kill's.
    if (::unlink(partialCopyName(path).c_str()) == 0) syncFolder(path);

    std::set<std::string> tables = names(c, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    for (const char* own : kBooksTables) {
        if (tables.count(own)) continue;
        result.notWriteDatabase = true;
        return result;
    }
    for (const auto& t : rows(ref.get(),
                              "SELECT name, sql FROM sqlite_schema "
                              "WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        const std::string& table = t[0];
        // A missing table is created with the CREATE text that the in-memory database stored, so
        // its columns need no separate steps.
        if (!tables.count(upper(table))) {
            steps.push_back({{DesignItem::Kind::Table, table}, t[1], {}});
            continue;
        }
        std::set<std::string> have = names(c, "SELECT name FROM pragma_table_info(?)", {table});
        for (const auto& col : rows(ref.get(),
                                    "SELECT name, type, \"notnull\", dflt_value, pk, "
                                    "dflt_value IS NULL FROM pragma_table_info(?) ORDER BY cid",
                                    {table})) {
            // Columns are matched by name only; a different type or default in the file is not
            // reported.
            if (have.count(upper(col[0]))) continue;
            DesignItem item{DesignItem::Kind::Column, table + "." + col[0]};
            // ALTER TABLE cannot add a key column, nor a NOT NULL one without a default, since
            // existing rows would have no value for it. `X TEXT NOT NULL` is refused, while `X
            // INTEGER NOT NULL DEFAULT 0` becomes a step. The comparison goes on after a refusal,
            // so the caller gets the full list.
            bool needsValue = col[2] == "1" && col[5] == "1";
            if (col[4] != "0" || needsValue) {
                item.why = DesignItem::Why::NotAddable;
                result.refused.push_back(item);
                continue;
            }
            const char* type = nullptr;
            const char* coll = nullptr;
            int notNull = 0, pk = 0, autoinc = 0;
            sqlite3_table_column_metadata(ref.get(), "main", table.c_str(), col[0].c_str(), &type,
                                          &coll, &notNull, &pk, &autoinc);
            std::string sql = "ALTER TABLE " + quoted(table) + " ADD COLUMN " + quoted(col[0]);
            if (!col[1].empty()) sql += " " + col[1];
            if (col[2] == "1") sql += " NOT NULL";
            // The default comes back as SQL text, a string with its quotes included, so it is
            // pasted in unquoted. A column PAGADA could give `ALTER TABLE "RECIBIDAS" ADD COLUMN
            // "PAGADA" INTEGER NOT NULL DEFAULT 0`.
            if (col[5] == "0") sql += " DEFAULT " + col[3];
            if (coll && upper(coll) != "BINARY") sql += std::string(" COLLATE ") + coll;
            steps.push_back({item, sql, {}});
        }
    }

    // Index steps follow the table and column steps because an index may cover a column added
    // above. Indexes without SQL text are those SQLite makes itself for UNIQUE and PRIMARY KEY,
    // and they come with their table.
    for (const auto& i : rows(ref.get(),
                              "SELECT name, tbl_name, sql FROM sqlite_schema "
                              "WHERE type = 'index' AND sql IS NOT NULL")) {
        const std::string &index = i[0], &table = i[1];
        bool exists = !rows(c,
                            "SELECT 1 FROM sqlite_schema WHERE type = 'index' "
                            "AND name = ? COLLATE NOCASE",
                            {index})
                           .empty();
        DesignItem item{DesignItem::Kind::Index, index};
        if (!exists) {
            steps.push_back({item, i[2], {}});
        } else if (tables.count(upper(table))
                   && indexShape(c, table, index) != indexShape(ref.get(), table, index)) {
            // The same name over other columns, or not unique where the design is.
            steps.push_back({item, "DROP INDEX " + quoted(index) + ";\n" + i[2], {}});
        }
    }

    // Stays empty when the file has no stored-query table; that table is then already among the
    // steps, ahead of the inserts.
    std::set<std::string> queries;
    if (tables.count(upper(Database::QueryTable)))
        queries = names(c, std::string("SELECT NOMBRE FROM ") + Database::QueryTable);
    for (const auto& q :
         rows(ref.get(), std::string("SELECT NOMBRE, SQL FROM ") + Database::QueryTable)) {
        // A query the file already has keeps its own SQL, even where it differs from the design's.
        if (queries.count(upper(q[0]))) continue;
        steps.push_back(
            {{DesignItem::Kind::Query, q[0]},
             std::string("INSERT INTO ") + Database::QueryTable + " (NOMBRE, SQL) VALUES (?, ?)",
             {q[0], q[1]}});
    }

    // Leaves before the copy is made, either because something cannot be added or because the file
    // already matches the design.
    if (!result.refused.empty() || steps.empty()) return result;

    // The file as it was, beside it, before any page of it changes.
    std::string copy = copyName(path);
    result.copyFailure = writeCopy(c, path, partialCopyName(path), copy);
    if (result.copyFailure != CopyFailure::None) return result;

    // Each step has its own try, so one failure does not hide the next. A step that relied on a
    // failed one, such as an index on its column, is then reported as well.
    for (const Step& s : steps) {
        try {
            if (s.values.empty())
                file->executeScript(s.sql);
            else
                file->execute(s.sql, positional({s.values[0], s.values[1]}));
            result.added.push_back(s.item);
        } catch (const DbError& e) {
            DesignItem item = s.item;
            // Repeated rows show either as the duplicate-key number or, when the failure carries
            // another number, by UNIQUE in its text.
            bool unique = item.kind == DesignItem::Kind::Index
                          && (e.number() == ErrDuplicateKey
                              || e.description().find("UNIQUE") != std::string::npos);
            item.why = unique ? DesignItem::Why::RowsBreakUniqueKey : DesignItem::Why::Failed;
            item.detail = e.description();
            result.refused.push_back(item);
        }
    }
    // The rollback also undoes the steps that worked, so `added` is emptied. The copy is deleted
    // because the file stays as it was.
    if (!result.refused.empty()) {
        result.added.clear();
        ::unlink(copy.c_str());
        return result;
    }
    try {
        // A commit can still fail, for instance on a full disk. The copy is then removed and the
        // exception goes on to the caller, with `guard` rolling back on the way.
        file->execute("COMMIT");
    } catch (...) {
        ::unlink(copy.c_str());
        throw;
    }
    // Set only once the commit has succeeded. `copy` is filled in after it, so a path in the
    // result means the changes are in the file.
    guard.open = false;
    result.copy = copy;
    return result;
}

}  // namespace db
