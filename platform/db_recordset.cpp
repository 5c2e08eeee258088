// The database engine's record sets and their cells, with the texts of amounts and dates
// as the engine gives them (also as the SQL functions CURRENCY and DATE_TEXT).
#include "platform/db.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>

#include "platform/db_internal.h"

namespace db {

namespace {

// "." form, no exponent, shortest text that reads back as the same double.
std::string realText(double d) {
    if (std::isnan(d) || std::isinf(d)) return std::isnan(d) ? "NaN" : (d < 0 ? "-Inf" : "Inf");
    // Also catches negative zero, which would otherwise print as "-0".
    if (d == 0) return "0";
    // The longest fixed forms, those of the tiniest doubles, need under 350 characters, so the
    // conversion cannot run out of room.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    // Only digits after a point are trimmed; without this test "100" would become "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// True only if the entire text is one integer that fits: "", "12a", " 12" and "+5" all fail.
bool readWhole(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Ten-thousandths as an amount's database text, as Currency::toDbText gives it.
void appendAmount(long long raw, std::string& out) {
    // For -1234500 the magnitude splits into 123 and 4500, the fraction is trimmed to "45", and
    // the result is "-123.45". The sign is written apart from the whole part, so -500 still gives
    // "-0.05".
    const bool negative = raw < 0;
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, mag / Currency::Scale).ptr;
    uint64_t frac = mag % Currency::Scale;
    if (frac != 0) {
        char digits[4];
        // Filled from the right so that leading zeros stay: 500 becomes "0500", then "05" after
        // trimming. The fraction is not zero here, so the trimming loop stops at a digit.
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
    // Checks digits only, not calendar ranges: "2024-01-31 09:30" becomes "31/01/2024 09:30", and
    // "2024-99-99" becomes "99/99/2024".
    auto digits = [&](size_t from, size_t n) {
        for (size_t i = from; i < from + n; ++i)
            if (iso[i] < '0' || iso[i] > '9') return false;
        return true;
    };
    // The length test comes first because the tests after it index up to the tenth character.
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

// A read runs only statements that change nothing and give rows.
void requireRead(sqlite3_stmt* st) {
    // Both tests are needed: INSERT ... RETURNING has columns but writes, while BEGIN counts as
    // read-only but has no columns.
    if (!sqlite3_stmt_readonly(st) || sqlite3_column_count(st) == 0) raise(ErrNotARead);
}

}  // namespace

// The whole declared type must match, in either case: "CURRENCY" is an amount, but "DATETIME" is
// plain. SQLite gives no declared type for an expression, so a SUM over an amount column is plain
// unless the SQL wraps it in CURRENCY().
ColumnKind kindOf(const char* decl) {
    if (!decl) return ColumnKind::Plain;
    std::string d = lowerAscii(decl);
    if (d == "currency") return ColumnKind::Amount;
    if (d == "date") return ColumnKind::Day;
    return ColumnKind::Plain;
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
        // Written as a negation so that NaN fails too. The limit lies just under the top of long
        // long, beyond which llround has no valid result.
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
        // Text that is a whole integer is taken as a count, so "15000" gives the text of 1.5;
        // other text passes through unchanged.
        text = readWhole(s, raw) ? Currency::fromRaw(raw).toDbText() : s;
        break;
    }
    }
    // TRANSIENT makes SQLite copy the text, which is gone when the function returns.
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

// ---- Cell ----

void Cell::appendText(std::string& out) const {
    // Adds to `out` without clearing it, so one buffer can collect many cells. NULL adds nothing
    // and looks like an empty text; isNull() tells them apart.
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
    // True until step() reaches a row, and again after the last one or after a failure.
    bool atEnd = true;
    long seen = 0;

    // Runs before `conn` is released, so the statement is gone before this object's share of the
    // connection. SQLite will not close a connection that still has open statements.
    ~Impl() { sqlite3_finalize(stmt); }

    void step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            atEnd = false;
            ++seen;
            return;
        }
        // Set before the raise, so a record set whose read failed counts as ended.
        atEnd = true;
        if (rc != SQLITE_DONE) raiseEngine(conn.get(), rc);
    }

    // Takes the statement out of `st`, so it has one owner and is finalized even if a later line
    // throws. The first step runs here: a new record set is already on its first row, or at its
    // end when there are none.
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

// These members are defined after Impl because a unique_ptr needs the complete type to delete it.
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

// A closed or moved-from record set has no Impl and counts as ended.
bool Recordset::eof() const { return !impl_ || impl_->atEnd; }

void Recordset::moveNext() {
    // Without this check, stepping a finished statement would make SQLite run it again from the
    // start.
    if (eof()) raise(ErrNoCurrentRecord);
    impl_->step();
}

// Counts the rows reached so far, not the total: with five rows it is 1 after opening and 5 once
// the last is reached.
long Recordset::recordCount() const { return impl_ ? impl_->seen : 0; }

int Recordset::fieldCount() const { return impl_ ? static_cast<int>(impl_->kinds.size()) : 0; }

std::string Recordset::fieldName(int index0) const {
    if (index0 < 0 || index0 >= fieldCount()) raise(ErrItemNotFound);
    const char* n = sqlite3_column_name(impl_->stmt, index0);
    return n ? n : "";
}

// The first match wins when two columns share a name; an unknown name gives -1.
int Recordset::fieldIndex(const std::string& name) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (equalNoCase(fieldName(i), name)) return i;
    return -1;
}

Cell Recordset::cell(int index0) const {
    // Also covers a closed record set, whose field count is 0, so `impl_` is not null in the lines
    // below.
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
        // The text is fetched before its length, because fetching may convert the value and change
        // its size.
        const unsigned char* t = sqlite3_column_text(st, index0);
        const int n = sqlite3_column_bytes(st, index0);
        // The view is over SQLite's own buffer, which the next step or close() invalidates;
        // field() copies the characters out.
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

// Finalizes the statement and so ends its read. Afterwards eof() is true and both counts are 0.
void Recordset::close() { impl_.reset(); }

// The two reads build a record set's inside, so they are defined beside it.

Recordset QueryDef::openRecordset() {
    // Each call prepares its own statement, so several record sets of one query can be open at
    // once. The values set by setParameter are handed over by name.
    Stmt st;
    sqlite3* conn = need(conn_);
    prepareOne(conn, sql_, st);
    requireRead(st.s);
    Params params;
    for (const auto& [n, v] : bound_) params.push_back({n, v});
    bindAll(conn, st.s, params);
    return Recordset(Recordset::Impl::start(conn_, st));
}

Recordset Database::openRecordset(const std::string& sql, const Params& params) {
    sqlite3* c = need(conn_);
    Stmt st;
    prepareOne(c, sql, st);
    // Checked before the first step, so a refused statement has changed nothing. Errors from the
    // first step come out of this call, not from a later moveNext().
    requireRead(st.s);
    bindAll(c, st.s, params);
    return Recordset(Recordset::Impl::start(conn_, st));
}

}  // namespace db
