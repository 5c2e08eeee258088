// The database engine's catalogue: attached databases, the tables and their fields, and
// stored queries.
#include "platform/db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>

#include "platform/db_internal.h"

namespace db {

// ---- QueryDef ----

QueryDef::QueryDef(std::shared_ptr<sqlite3> conn, std::string name, std::string sql)
    : conn_(std::move(conn)), name_(std::move(name)), sql_(std::move(sql)) {}

// The names come from preparing the SQL without running it, so a text that does not compile raises
// here. SQLite numbers parameters from 1, and the list keeps that order.
std::vector<std::string> QueryDef::parameterNames() const {
    Stmt st;
    prepareOne(need(conn_), sql_, st);
    std::vector<std::string> names;
    int count = sqlite3_bind_parameter_count(st.s);
    for (int i = 1; i <= count; ++i) {
        const char* n = sqlite3_bind_parameter_name(st.s, i);
        // A plain `?` has no name and is left out of the list.
        if (!n) continue;
        std::string name = stripPrefix(n);
        // Spellings that differ only in case are separate slots to SQLite but one entry here, and
        // the first spelling is kept.
        bool seen = false;
        for (const std::string& other : names) seen = seen || equalNoCase(other, name);
        if (!seen) names.push_back(name);
    }
    return names;
}

// The name is checked against the SQL itself before anything is stored, which prepares the
// statement on each call. Setting a name again overwrites its value, so `bound_` has one entry per
// name. The values stay for later openRecordset calls.
void QueryDef::setParameter(const std::string& name, const Variant& value) {
    std::string want = stripPrefix(name);
    bool declared = false;
    for (const std::string& n : parameterNames())
        if (equalNoCase(n, want)) {
            declared = true;
            break;
        }
    if (!declared) raise(ErrItemNotFound, name);
    for (auto& [n, v] : bound_)
        if (equalNoCase(n, want)) {
            v = value;
            return;
        }
    bound_.emplace_back(want, value);
}

// Read from the prepared statement without stepping it; a statement that gives no rows yields an
// empty list.
std::vector<std::string> QueryDef::fieldNames() const {
    Stmt st;
    prepareOne(need(conn_), sql_, st);
    std::vector<std::string> names;
    int n = sqlite3_column_count(st.s);
    for (int i = 0; i < n; ++i) names.emplace_back(sqlite3_column_name(st.s, i));
    return names;
}

// ---- Database ----

void Database::attach(const std::string& path, const std::string& schema) {
    sqlite3* c = need(conn_);
    bool named = !schema.empty();
    for (char ch : schema)
        named = named && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
    if (!named) raise(ErrInvalidPath, schema);
    if (path.empty()) raise(ErrInvalidPath);
    struct stat info {};
    // Looked up first because ATTACH, on a connection with the right to create, would turn a
    // mistyped path into a new empty database.
    if (::stat(path.c_str(), &info) != 0) raise(ErrFileNotFound, path);
    if (!S_ISREG(info.st_mode)) raise(ErrInvalidPath, path);
    {
        // A schema name already in use ends the call with nothing changed; its path is not
        // compared with `path`. The inner block closes this read before the ATTACH.
        Recordset rs = openRecordset("SELECT 1 FROM pragma_database_list WHERE name = ?",
                                     positional({schema}));
        if (!rs.eof()) return;
    }
    execute("ATTACH DATABASE ? AS " + schema, positional({path}));
    // Both settings belong to one schema, so those of the main database do not carry over. EXTRA
    // also syncs the folder after the journal is deleted, so that a commit survives a power cut.
    runSimple(c, ("PRAGMA " + schema + ".journal_mode=DELETE").c_str());
    runSimple(c, ("PRAGMA " + schema + ".synchronous=EXTRA").c_str());
}

void Database::detach(const std::string& schema) { execute("DETACH DATABASE " + schema); }

// The underscore is a wildcard in LIKE, so it is escaped: `sqlite_sequence` is hidden, but a table
// called `sqlitedata` still counts. The cast is needed because openRecordset is not const, though
// a read changes nothing.
bool Database::hasTable(const std::string& name) const {
    Recordset rs = const_cast<Database*>(this)->openRecordset(
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE "
        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> ? COLLATE NOCASE",
        positional({name, QueryTable}));
    return !rs.eof();
}

std::vector<std::string> Database::tableNames() const {
    Recordset rs = const_cast<Database*>(this)->openRecordset(
        "SELECT name FROM sqlite_schema WHERE type = 'table' "
        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> ? COLLATE NOCASE "
        "ORDER BY name COLLATE NOCASE",
        positional({QueryTable}));
    std::vector<std::string> names;
    for (; !rs.eof(); rs.moveNext()) names.push_back(rs.field(0).text);
    return names;
}

std::vector<std::string> Database::tableFields(const std::string& table) const {
    if (!hasTable(table)) raise(ErrItemNotFound, table);
    Recordset rs = const_cast<Database*>(this)->openRecordset(
        "SELECT name FROM pragma_table_info(?) ORDER BY cid", positional({table}));
    std::vector<std::string> names;
    for (; !rs.eof(); rs.moveNext()) names.push_back(rs.field(0).text);
    return names;
}

// An unknown table or field gives false, not an error. The declared type goes through kindOf, so
// the answer agrees with how a record set treats the column.
bool Database::isAmountField(const std::string& table, const std::string& field) const {
    Recordset rs = const_cast<Database*>(this)->openRecordset(
        "SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
        positional({table, field}));
    return !rs.eof() && kindOf(rs.field(0).text.c_str()) == ColumnKind::Amount;
}

bool Database::hasQuery(const std::string& name) const {
    sqlite3* c = need(conn_);
    Stmt st;
    int rc =
        sqlite3_prepare_v2(c, "SELECT 1 FROM MSYS_CONSULTAS WHERE NOMBRE = ?", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return false;  // a database without stored queries
    bindValue(c, st.s, 1, Variant(name));
    rc = sqlite3_step(st.s);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) raiseEngine(c, rc);
    return false;
}

// The name is read back from the table, so the QueryDef carries the stored spelling, not the
// caller's. It shares the connection and can outlive this Database object.
QueryDef Database::queryDef(const std::string& name) const {
    sqlite3* c = need(conn_);
    Stmt st;
    int rc = sqlite3_prepare_v2(c, "SELECT NOMBRE, SQL FROM MSYS_CONSULTAS WHERE NOMBRE = ?", -1,
                                &st.s, nullptr);
    if (rc != SQLITE_OK) raise(ErrItemNotFound, name);
    bindValue(c, st.s, 1, Variant(name));
    rc = sqlite3_step(st.s);
    // No row means an unknown name; another result that is not a row is an engine failure and
    // keeps its own error.
    if (rc == SQLITE_DONE) raise(ErrItemNotFound, name);
    if (rc != SQLITE_ROW) raiseEngine(c, rc);
    auto text = [&](int i) {
        const unsigned char* t = sqlite3_column_text(st.s, i);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    return QueryDef(conn_, text(0), text(1));
}

// The key ignores case, so saving "VENTAS" over "Ventas" replaces both the SQL and the spelling.
// The SQL is not compiled here; a mistake in it shows when the query is used.
void Database::saveQuery(const std::string& name, const std::string& sql) {
    runSimple(need(conn_),
              "CREATE TABLE IF NOT EXISTS MSYS_CONSULTAS "
              "(NOMBRE TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT)");
    execute("INSERT OR REPLACE INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES (?, ?)",
            positional({name, sql}));
}

}  // namespace db
