// Desktop database engine over SQLite: the connection, opening and creating a database,
// and transactions.
#include "platform/db.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db_internal.h"

namespace db {

namespace {

// How long a shared opener waits for another connection's lock before giving up.
int busyTimeoutMs = 2000;

std::shared_ptr<sqlite3> connect(const std::string& path, int flags) {
    // The engine reads a name that begins with "file:" as a URI, whose query part can
    // choose another file or none; "./" before it keeps it the plain name of the file.
    std::string name = path.rfind("file:", 0) == 0 ? "./" + path : path;
    sqlite3* raw = nullptr;
    // Each connection is used by one thread only: no engine mutex around every call.
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    std::shared_ptr<sqlite3> conn(raw, [](sqlite3* c) { sqlite3_close_v2(c); });
    if (rc != SQLITE_OK) {
        // The callers have checked that the file exists: here it cannot be opened.
        throw DbError(ErrGeneric, std::string(sqlite3_errstr(rc)) + ": " + path);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    sqlite3_create_function_v2(raw, "CURRENCY", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               currencyFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(raw, "DATE_TEXT", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               dateTextFunction, nullptr, nullptr, nullptr);
    return conn;
}

}  // namespace

sqlite3* need(const std::shared_ptr<sqlite3>& conn) {
    if (!conn) throw DbError(ErrGeneric, "The database is not open.");
    return conn.get();
}

void setBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds; }

// ---- Database ----

std::shared_ptr<Database> Database::open(const std::string& path, bool exclusive, bool readOnly) {
    if (path.empty()) raise(ErrInvalidPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) raise(ErrFileNotFound, path);
    if (!S_ISREG(info.st_mode)) raise(ErrInvalidPath, path);

    // A file without write permission is read-only for every user, as the desktop's
    // read-only mark is (the engine would open it and fail at the first save).
    if (!readOnly && ((info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        raise(ErrReadOnly, path);
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    auto conn = connect(path, flags);
    sqlite3* c = conn.get();
    if (!readOnly && sqlite3_db_readonly(c, "main") == 1) raise(ErrReadOnly, path);
    if (exclusive) runSimple(c, "PRAGMA locking_mode=EXCLUSIVE");
    // A journal of its own beside the file, deleted at commit with the folder synced after.
    if (!readOnly) runSimple(c, "PRAGMA journal_mode=DELETE");
    runSimple(c, "PRAGMA synchronous=EXTRA");
    // Reading the schema finds a file that is not a database now rather than later.
    runSimple(c, "SELECT count(*) FROM sqlite_schema");
    if (exclusive) {
        // Takes the lock at once; in exclusive locking mode it is kept until the close.
        runSimple(c, readOnly ? "BEGIN; SELECT count(*) FROM sqlite_schema; COMMIT"
                              : "BEGIN EXCLUSIVE; COMMIT");
    }
    std::shared_ptr<Database> db(new Database());
    db->conn_ = std::move(conn);
    db->path_ = path;
    return db;
}

std::shared_ptr<Database> Database::create(const std::string& path) {
    if (path.empty()) raise(ErrInvalidPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        throw DbError(ErrGeneric, "The file already exists: " + path);
    auto conn = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    runSimple(conn.get(),
              "CREATE TABLE MSYS_CONSULTAS (NOMBRE TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT)");
    std::shared_ptr<Database> db(new Database());
    db->conn_ = std::move(conn);
    db->path_ = path;
    return db;
}

Database::~Database() = default;

void Database::close() { conn_.reset(); }

long Database::changes() const { return conn_ ? sqlite3_changes(conn_.get()) : 0; }

// Savepoints nest, so a transaction begun inside another commits or rolls back on its own.
void Database::beginTrans() { runSimple(need(conn_), "SAVEPOINT kestro_trans"); }

void Database::commitTrans() { runSimple(need(conn_), "RELEASE kestro_trans"); }

void Database::rollback() {
    runSimple(need(conn_), "ROLLBACK TO kestro_trans; RELEASE kestro_trans");
}

}  // namespace db
