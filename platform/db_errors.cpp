// The database engine's failures: their texts (the program's own, else these) and how an
// engine result becomes a DbError with the engine's number.
#include "platform/db.h"

#include <sqlite3.h>

#include "platform/db_internal.h"

namespace db {

namespace {

std::function<std::string(long)> failureTexts;

}  // namespace

// The failure's own text, then what it names (a path) in brackets: a text that ends its
// sentence takes nothing more than the bracket.
[[noreturn]] void raise(long number, const std::string& detail) {
    std::string text = errorText(number);
    if (!detail.empty()) text = text.empty() ? detail : text + " (" + detail + ")";
    throw DbError(number, text);
}

// Engine failure after a call on `conn` returned `rc`.
[[noreturn]] void raiseEngine(sqlite3* conn, int rc) {
    int ext = conn ? sqlite3_extended_errcode(conn) : rc;
    std::string msg = conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc);
    if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
        throw DbError(ErrDuplicateKey, errorText(ErrDuplicateKey));
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: raise(ErrNotDatabase, msg);
    case SQLITE_FULL: throw DbError(ErrDiskFull, errorText(ErrDiskFull));
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw DbError(ErrLocked, errorText(ErrLocked));
    case SQLITE_READONLY: throw DbError(ErrReadOnly, errorText(ErrReadOnly));
    case SQLITE_IOERR: throw DbError(ErrDiskIo, errorText(ErrDiskIo));
    default: break;
    }
    if (msg.rfind("no such table", 0) == 0) throw DbError(ErrNoSuchTable, msg);
    throw DbError(ErrGeneric, msg);
}

void setFailureTexts(std::function<std::string(long)> source) { failureTexts = std::move(source); }

std::string errorText(long number) {
    if (failureTexts) {
        // A source that fails itself (its own database is the one failing) gives no text.
        static thread_local bool asking = false;
        if (!asking) {
            asking = true;
            std::string text;
            try {
                text = failureTexts(number);
            } catch (...) {
                text.clear();
            }
            asking = false;
            if (!text.empty()) return text;
        }
    }
    switch (number) {
    case ErrGeneric: return "Database engine error.";
    case ErrNoCurrentRecord: return "No current record.";
    case ErrDuplicateKey:
        return "Duplicate value in a unique index or primary key: the change was not made.";
    case ErrFileNotFound: return "Could not find the database file.";
    case ErrInvalidPath: return "Not a valid database path.";
    case ErrTooFewParameters: return "Too few parameters: a declared parameter has no value.";
    case ErrNoSuchTable: return "The table or query does not exist.";
    case ErrTextAfterStatement: return "Characters found after the end of the SQL statement.";
    case ErrItemNotFound: return "Item not found in this collection.";
    case ErrNotDatabase: return "Unrecognized database format.";
    case ErrNotARead: return "Invalid operation: a read cannot run a statement that writes.";
    case ErrDiskFull: return "database or disk is full";
    case ErrLocked: return "database is locked";
    case ErrReadOnly: return "attempt to write a readonly database";
    case ErrDiskIo: return "disk I/O error";
    default: return "";
    }
}

}  // namespace db
