// What the database engine's own files share: failures, the open connection, statements and
// their values, the kinds of columns and the SQL functions for amounts and dates. Callers of
// the engine include db.h only.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/db.h"

namespace db {

// db_errors.cpp
[[noreturn]] void raise(long number, const std::string& detail = {});
[[noreturn]] void raiseEngine(sqlite3* conn, int rc);

// db.cpp
sqlite3* need(const std::shared_ptr<sqlite3>& conn);

// db_statement.cpp
// RAII statement handle.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(s); }
    sqlite3_stmt* release() {
        sqlite3_stmt* r = s;
        s = nullptr;
        return r;
    }
};
std::string lowerAscii(std::string s);
bool equalNoCase(const std::string& a, const std::string& b);
void prepareOne(sqlite3* conn, const std::string& sql, Stmt& out);
void bindValue(sqlite3* conn, sqlite3_stmt* st, int index, const Variant& v);
std::string stripPrefix(const std::string& name);
void bindAll(sqlite3* conn, sqlite3_stmt* st, const Params& params);
void runSimple(sqlite3* conn, const char* sql);

// db_recordset.cpp
enum class ColumnKind { Plain, Amount, Day };
ColumnKind kindOf(const char* decl);
void currencyFunction(sqlite3_context* ctx, int, sqlite3_value** argv);
void dateTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv);

}  // namespace db
