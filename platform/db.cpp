// Desktop database engine over SQLite: opening, statements, record sets, stored queries,
// catalogue and transactions, with the engine's error numbers.
#include "platform/db.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace db {

namespace {

// How long a shared opener waits for another connection's lock before giving up.
int busyTimeoutMs = 2000;
std::function<std::string(long)> failureTexts;

// The failure's own text, then what it names (a path) in brackets: a text that ends its
// sentence takes nothing more than the bracket.
[[noreturn]] void raise(long number, const std::string& detail = {}) {
    std::string text = errorText(number);
    if (!detail.empty()) text = text.empty() ? detail : text + " (" + detail + ")";
    throw DbError(number, text);
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowerAscii(a) == lowerAscii(b);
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

sqlite3* need(const std::shared_ptr<sqlite3>& conn) {
    if (!conn) throw DbError(ErrGeneric, "The database is not open.");
    return conn.get();
}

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

bool onlyBlanksOrComments(sqlite3* conn, const char* tail) {
    // A tail that prepares to no statement holds only blanks, comments or ";".
    while (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* after = nullptr;
        int rc = sqlite3_prepare_v2(conn, tail, -1, &next, &after);
        if (rc != SQLITE_OK) return false;
        if (next) {
            sqlite3_finalize(next);
            return false;
        }
        if (after == tail) break;
        tail = after;
    }
    return true;
}

// Prepares exactly one statement of `sql`; text after it is error 3142.
void prepareOne(sqlite3* conn, const std::string& sql, Stmt& out) {
    const char* tail = nullptr;
    int rc =
        sqlite3_prepare_v2(conn, sql.c_str(), static_cast<int>(sql.size()) + 1, &out.s, &tail);
    if (rc != SQLITE_OK) raiseEngine(conn, rc);
    if (!out.s) throw DbError(ErrGeneric, "The statement is empty.");
    if (!onlyBlanksOrComments(conn, tail)) raise(ErrTextAfterStatement);
}

void bindValue(sqlite3* conn, sqlite3_stmt* st, int index, const Variant& v) {
    int rc = SQLITE_OK;
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Missing: rc = sqlite3_bind_null(st, index); break;
    case VarType::Boolean: rc = sqlite3_bind_int(st, index, *v.get<bool>() ? 1 : 0); break;
    case VarType::Integer: rc = sqlite3_bind_int(st, index, *v.get<int16_t>()); break;
    case VarType::Long: rc = sqlite3_bind_int(st, index, *v.get<int32_t>()); break;
    case VarType::Double: rc = sqlite3_bind_double(st, index, *v.get<double>()); break;
    case VarType::Currency: rc = sqlite3_bind_int64(st, index, v.get<Currency>()->raw()); break;
    case VarType::Date: {
        std::string iso = v.get<Date>()->toIso();
        rc = sqlite3_bind_text(st, index, iso.c_str(), static_cast<int>(iso.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    case VarType::String: {
        const std::string& s = *v.get<std::string>();
        rc = sqlite3_bind_text(st, index, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    case VarType::Object:
    case VarType::Collection: vbRaise(vberr::TypeMismatch);
    }
    if (rc != SQLITE_OK) raiseEngine(conn, rc);
}

std::string stripPrefix(const std::string& name) {
    if (!name.empty() && (name[0] == ':' || name[0] == '@' || name[0] == '$'))
        return name.substr(1);
    return name;
}

// Binds positional and named values; every placeholder must receive one (else 3061), and a
// name the statement does not have is 3265.
void bindAll(sqlite3* conn, sqlite3_stmt* st, const Params& params) {
    int count = sqlite3_bind_parameter_count(st);
    std::vector<bool> bound(static_cast<size_t>(count) + 1, false);
    int nextPositional = 1;
    for (const Param& p : params) {
        int index = 0;
        if (p.name.empty()) {
            while (nextPositional <= count && sqlite3_bind_parameter_name(st, nextPositional))
                ++nextPositional;
            index = nextPositional++;
            if (index > count) raise(ErrItemNotFound, "more values than placeholders");
        } else {
            // The engine tells ":a" from ":A"; every spelling of one name takes the value.
            std::string want = stripPrefix(p.name);
            for (int i = 1; i <= count; ++i) {
                const char* n = sqlite3_bind_parameter_name(st, i);
                if (n && equalNoCase(stripPrefix(n), want)) {
                    index = i;
                    bindValue(conn, st, i, p.value);
                    bound[static_cast<size_t>(i)] = true;
                }
            }
            if (index == 0) raise(ErrItemNotFound, p.name);
            continue;
        }
        bindValue(conn, st, index, p.value);
        bound[static_cast<size_t>(index)] = true;
    }
    for (int i = 1; i <= count; ++i)
        if (!bound[static_cast<size_t>(i)]) {
            const char* n = sqlite3_bind_parameter_name(st, i);
            raise(ErrTooFewParameters, n ? stripPrefix(n) : std::to_string(i));
        }
}

// "." form, no exponent, shortest text that reads back as the same double.
std::string realText(double d) {
    if (std::isnan(d) || std::isinf(d)) return std::isnan(d) ? "NaN" : (d < 0 ? "-Inf" : "Inf");
    if (d == 0) return "0";
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

bool readWhole(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

enum class ColumnKind { Plain, Amount, Day };

ColumnKind kindOf(const char* decl) {
    if (!decl) return ColumnKind::Plain;
    std::string d = lowerAscii(decl);
    if (d == "currency") return ColumnKind::Amount;
    if (d == "date") return ColumnKind::Day;
    return ColumnKind::Plain;
}

// Ten-thousandths as an amount's database text, as Currency::toDbText gives it.
void appendAmount(long long raw, std::string& out) {
    const bool negative = raw < 0;
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, mag / Currency::Scale).ptr;
    uint64_t frac = mag % Currency::Scale;
    if (frac != 0) {
        char digits[4];
        for (int k = 3; k >= 0; --k, frac /= 10) digits[k] = static_cast<char>('0' + frac % 10);
        int n = 4;
        while (digits[n - 1] == '0') --n;
        *end++ = '.';
        for (int k = 0; k < n; ++k) *end++ = digits[k];
    }
    if (negative) out += '-';
    out.append(buf, end);
}

// "YYYY-MM-DD[rest]" appended as "DD/MM/YYYY[rest]"; anything else as it is.
void appendDate(std::string_view iso, std::string& out) {
    auto digits = [&](size_t from, size_t n) {
        for (size_t i = from; i < from + n; ++i)
            if (iso[i] < '0' || iso[i] > '9') return false;
        return true;
    };
    if (iso.size() < 10 || !digits(0, 4) || iso[4] != '-' || !digits(5, 2) || iso[7] != '-'
        || !digits(8, 2)) {
        out += iso;
        return;
    }
    out += iso.substr(8, 2);
    out += '/';
    out += iso.substr(5, 2);
    out += '/';
    out += iso.substr(0, 4);
    out += iso.substr(10);
}

std::string dateText(std::string_view iso) {
    std::string out;
    appendDate(iso, out);
    return out;
}

// CURRENCY(x): a count of ten-thousandths (a sum, a difference) as the text of an amount.
void currencyFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    std::string text;
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: text = Currency::fromRaw(sqlite3_value_int64(v)).toDbText(); break;
    case SQLITE_FLOAT: {
        double d = sqlite3_value_double(v);
        if (!(std::fabs(d) < 9.2e18)) {
            sqlite3_result_error(ctx, "CURRENCY: value out of range", -1);
            return;
        }
        text = Currency::fromRaw(std::llround(d)).toDbText();
        break;
    }
    default: {
        const unsigned char* t = sqlite3_value_text(v);
        std::string s(t ? reinterpret_cast<const char*>(t) : "");
        long long raw = 0;
        text = readWhole(s, raw) ? Currency::fromRaw(raw).toDbText() : s;
        break;
    }
    }
    sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// DATE_TEXT(x): a computed date, "YYYY-MM-DD", as the text of a stored date.
void dateTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* t = sqlite3_value_text(v);
    std::string text = dateText(t ? reinterpret_cast<const char*>(t) : "");
    sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A read runs only statements that change nothing and give rows.
void requireRead(sqlite3_stmt* st) {
    if (!sqlite3_stmt_readonly(st) || sqlite3_column_count(st) == 0) raise(ErrNotARead);
}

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

void runSimple(sqlite3* conn, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(conn, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        sqlite3_free(err);
        raiseEngine(conn, rc);
    }
}

}  // namespace

void setFailureTexts(std::function<std::string(long)> source) { failureTexts = std::move(source); }

void setBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds; }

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

Params positional(const std::vector<Variant>& values) {
    Params p;
    p.reserve(values.size());
    for (const Variant& v : values) p.push_back({"", v});
    return p;
}

// ---- Cell ----

void Cell::appendText(std::string& out) const {
    switch (storage_) {
    case Storage::Null: break;
    case Storage::Integer:
        if (amount_) {
            appendAmount(integer_, out);
        } else {
            char buf[24];
            out.append(buf, std::to_chars(buf, buf + sizeof buf, integer_).ptr);
        }
        break;
    case Storage::Real:
        // An amount column counts ten-thousandths even when the engine kept a real.
        if (amount_ && std::fabs(real_) < 9.2e18)
            appendAmount(std::llround(real_), out);
        else
            out += realText(real_);
        break;
    case Storage::Text:
        if (date_)
            appendDate(text_, out);
        else
            out += text_;
        break;
    }
}

std::string Cell::text() const {
    std::string s;
    appendText(s);
    return s;
}

// ---- Recordset ----

struct Recordset::Impl {
    std::shared_ptr<sqlite3> conn;
    sqlite3_stmt* stmt = nullptr;
    std::vector<ColumnKind> kinds;
    bool atEnd = true;
    long seen = 0;

    ~Impl() { sqlite3_finalize(stmt); }

    void step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            atEnd = false;
            ++seen;
            return;
        }
        atEnd = true;
        if (rc != SQLITE_DONE) raiseEngine(conn.get(), rc);
    }

    static std::unique_ptr<Impl> start(std::shared_ptr<sqlite3> conn, Stmt& st) {
        auto impl = std::make_unique<Impl>();
        impl->conn = std::move(conn);
        impl->stmt = st.release();
        int n = sqlite3_column_count(impl->stmt);
        for (int i = 0; i < n; ++i)
            impl->kinds.push_back(kindOf(sqlite3_column_decltype(impl->stmt, i)));
        impl->step();
        return impl;
    }
};

Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

bool Recordset::eof() const { return !impl_ || impl_->atEnd; }

void Recordset::moveNext() {
    if (eof()) raise(ErrNoCurrentRecord);
    impl_->step();
}

long Recordset::recordCount() const { return impl_ ? impl_->seen : 0; }

int Recordset::fieldCount() const { return impl_ ? static_cast<int>(impl_->kinds.size()) : 0; }

std::string Recordset::fieldName(int index0) const {
    if (index0 < 0 || index0 >= fieldCount()) raise(ErrItemNotFound);
    const char* n = sqlite3_column_name(impl_->stmt, index0);
    return n ? n : "";
}

int Recordset::fieldIndex(const std::string& name) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (equalNoCase(fieldName(i), name)) return i;
    return -1;
}

Cell Recordset::cell(int index0) const {
    if (index0 < 0 || index0 >= fieldCount()) raise(ErrItemNotFound);
    if (impl_->atEnd) raise(ErrNoCurrentRecord);
    sqlite3_stmt* st = impl_->stmt;
    const ColumnKind kind = impl_->kinds[static_cast<size_t>(index0)];
    Cell c;
    c.amount_ = kind == ColumnKind::Amount;
    c.date_ = kind == ColumnKind::Day;
    switch (sqlite3_column_type(st, index0)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
        c.storage_ = Cell::Storage::Integer;
        c.integer_ = sqlite3_column_int64(st, index0);
        break;
    case SQLITE_FLOAT:
        c.storage_ = Cell::Storage::Real;
        c.real_ = sqlite3_column_double(st, index0);
        break;
    default: {
        c.storage_ = Cell::Storage::Text;
        const unsigned char* t = sqlite3_column_text(st, index0);
        const int n = sqlite3_column_bytes(st, index0);
        if (t) c.text_ = std::string_view(reinterpret_cast<const char*>(t), size_t(n));
        break;
    }
    }
    return c;
}

FieldValue Recordset::field(int index0) const {
    const Cell c = cell(index0);
    FieldValue f;
    f.isNull = c.isNull();
    c.appendText(f.text);
    return f;
}

FieldValue Recordset::field(const std::string& name) const {
    int i = fieldIndex(name);
    if (i < 0) raise(ErrItemNotFound, name);
    return field(i);
}

void Recordset::close() { impl_.reset(); }

// ---- QueryDef ----

QueryDef::QueryDef(std::shared_ptr<sqlite3> conn, std::string name, std::string sql)
    : conn_(std::move(conn)), name_(std::move(name)), sql_(std::move(sql)) {}

std::vector<std::string> QueryDef::parameterNames() const {
    Stmt st;
    prepareOne(need(conn_), sql_, st);
    std::vector<std::string> names;
    int count = sqlite3_bind_parameter_count(st.s);
    for (int i = 1; i <= count; ++i) {
        const char* n = sqlite3_bind_parameter_name(st.s, i);
        if (!n) continue;
        std::string name = stripPrefix(n);
        bool seen = false;
        for (const std::string& other : names) seen = seen || equalNoCase(other, name);
        if (!seen) names.push_back(name);
    }
    return names;
}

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

Recordset QueryDef::openRecordset() {
    Stmt st;
    sqlite3* conn = need(conn_);
    prepareOne(conn, sql_, st);
    requireRead(st.s);
    Params params;
    for (const auto& [n, v] : bound_) params.push_back({n, v});
    bindAll(conn, st.s, params);
    return Recordset(Recordset::Impl::start(conn_, st));
}

std::vector<std::string> QueryDef::fieldNames() const {
    Stmt st;
    prepareOne(need(conn_), sql_, st);
    std::vector<std::string> names;
    int n = sqlite3_column_count(st.s);
    for (int i = 0; i < n; ++i) names.emplace_back(sqlite3_column_name(st.s, i));
    return names;
}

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

void Database::execute(const std::string& sql, const Params& params) {
    sqlite3* c = need(conn_);
    Stmt st;
    prepareOne(c, sql, st);
    bindAll(c, st.s, params);
    // One statement is atomic in the engine: a failure half way undoes its own changes.
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) raiseEngine(c, rc);
}

void Database::executeScript(const std::string& sql) {
    sqlite3* c = need(conn_);
    const char* start = sql.c_str();
    const char* p = start;
    while (*p) {
        Stmt st;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(c, p, -1, &st.s, &tail);
        if (rc == SQLITE_OK && st.s) {
            while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            // Say where: the line of the statement's first non-blank character.
            const char* at = p;
            while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r') ++at;
            long line = 1;
            for (const char* q = start; q < at; ++q) line += *q == '\n';
            try {
                raiseEngine(c, rc);
            } catch (const DbError& e) {
                throw DbError(e.number(), "line " + std::to_string(line) + ": " + e.description()
                                              + (e.number() == ErrDuplicateKey
                                                     ? std::string(" ") + sqlite3_errmsg(c)
                                                     : std::string()));
            }
        }
        if (!tail || tail == p) break;
        p = tail;
    }
}

long Database::changes() const { return conn_ ? sqlite3_changes(conn_.get()) : 0; }

Recordset Database::openRecordset(const std::string& sql, const Params& params) {
    sqlite3* c = need(conn_);
    Stmt st;
    prepareOne(c, sql, st);
    requireRead(st.s);
    bindAll(c, st.s, params);
    return Recordset(Recordset::Impl::start(conn_, st));
}

// Savepoints nest, so a transaction begun inside another commits or rolls back on its own.
void Database::beginTrans() { runSimple(need(conn_), "SAVEPOINT kestro_trans"); }

void Database::commitTrans() { runSimple(need(conn_), "RELEASE kestro_trans"); }

void Database::rollback() {
    runSimple(need(conn_), "ROLLBACK TO kestro_trans; RELEASE kestro_trans");
}

void Database::attach(const std::string& path, const std::string& schema) {
    sqlite3* c = need(conn_);
    bool named = !schema.empty();
    for (char ch : schema)
        named = named && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
    if (!named) raise(ErrInvalidPath, schema);
    if (path.empty()) raise(ErrInvalidPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) raise(ErrFileNotFound, path);
    if (!S_ISREG(info.st_mode)) raise(ErrInvalidPath, path);
    {
        Recordset rs = openRecordset("SELECT 1 FROM pragma_database_list WHERE name = ?",
                                     positional({schema}));
        if (!rs.eof()) return;
    }
    execute("ATTACH DATABASE ? AS " + schema, positional({path}));
    runSimple(c, ("PRAGMA " + schema + ".journal_mode=DELETE").c_str());
    runSimple(c, ("PRAGMA " + schema + ".synchronous=EXTRA").c_str());
}

void Database::detach(const std::string& schema) { execute("DETACH DATABASE " + schema); }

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

QueryDef Database::queryDef(const std::string& name) const {
    sqlite3* c = need(conn_);
    Stmt st;
    int rc = sqlite3_prepare_v2(c, "SELECT NOMBRE, SQL FROM MSYS_CONSULTAS WHERE NOMBRE = ?", -1,
                                &st.s, nullptr);
    if (rc != SQLITE_OK) raise(ErrItemNotFound, name);
    bindValue(c, st.s, 1, Variant(name));
    rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE) raise(ErrItemNotFound, name);
    if (rc != SQLITE_ROW) raiseEngine(c, rc);
    auto text = [&](int i) {
        const unsigned char* t = sqlite3_column_text(st.s, i);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    return QueryDef(conn_, text(0), text(1));
}

void Database::saveQuery(const std::string& name, const std::string& sql) {
    runSimple(need(conn_),
              "CREATE TABLE IF NOT EXISTS MSYS_CONSULTAS "
              "(NOMBRE TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT)");
    execute("INSERT OR REPLACE INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES (?, ?)",
            positional({name, sql}));
}

}  // namespace db
