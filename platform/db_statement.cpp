// The database engine's statements: preparing one statement, binding its values, and
// running statements and scripts that give no rows.
#include "platform/db.h"

#include <sqlite3.h>

#include "platform/db_internal.h"

namespace db {

namespace {

// Prepares SQL text with SQLite, binds Variant values to it and steps it to the end, discarding
// any rows. Database::execute handles one statement: prepareOne compiles it and refuses further
// text, bindAll fills each placeholder through bindValue, and only then is it stepped.
// Database::executeScript takes no values and instead follows the engine's tail pointer from
// statement to statement. Engine failures leave through raiseEngine, which gets the connection and
// the result code.
bool onlyBlanksOrComments(sqlite3* conn, const char* tail) {
    // A tail that prepares to no statement holds only blanks, comments or ";".
    while (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* after = nullptr;
        int rc = sqlite3_prepare_v2(conn, tail, -1, &next, &after);
        // A tail that does not even compile still counts as further text, so its own syntax error
        // is not reported.
        if (rc != SQLITE_OK) return false;
        if (next) {
            sqlite3_finalize(next);
            return false;
        }
        // Without progress the loop would never end.
        if (after == tail) break;
        tail = after;
    }
    return true;
}

}  // namespace

std::string lowerAscii(std::string s) {
    // Only A to Z change; the bytes of accented UTF-8 letters pass through, so "Ñ" and "ñ" stay
    // different.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowerAscii(a) == lowerAscii(b);
}

// Prepares exactly one statement of `sql`; text after it is error 3142.
void prepareOne(sqlite3* conn, const std::string& sql, Stmt& out) {
    const char* tail = nullptr;
    int rc =
        sqlite3_prepare_v2(conn, sql.c_str(), static_cast<int>(sql.size()) + 1, &out.s, &tail);
    if (rc != SQLITE_OK) raiseEngine(conn, rc);
    // The engine reports success with no statement for blank or comment-only text, so this needs
    // its own check.
    if (!out.s) throw DbError(ErrGeneric, "The statement is empty.");
    // "DELETE FROM t; -- done" passes, while "DELETE FROM t; DELETE FROM u" raises before anything
    // has run.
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
    // Bound as the raw() integer, not as floating point; a literal compared with it in SQL must
    // have the same form.
    case VarType::Currency: rc = sqlite3_bind_int64(st, index, v.get<Currency>()->raw()); break;
    case VarType::Date: {
        std::string iso = v.get<Date>()->toIso();
        // The text is local to this case, so SQLITE_TRANSIENT makes the engine take its own copy.
        rc = sqlite3_bind_text(st, index, iso.c_str(), static_cast<int>(iso.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    case VarType::String: {
        std::string_view s = v.get<SmallText>()->view();
        rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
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
    // Placeholders count from 1, so slot 0 stays unused.
    std::vector<bool> bound(static_cast<size_t>(count) + 1, false);
    int nextPositional = 1;
    for (const Param& p : params) {
        int index = 0;
        if (p.name.empty()) {
            // Positional values skip named placeholders: in "a = ? AND b = :b AND c = ?" two of
            // them go to indexes 1 and 3.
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
                    // When the same name is given twice, the later value replaces the earlier one.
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
    // The engine would silently read an unbound placeholder as NULL; a Null passed on purpose
    // counts as bound.
    for (int i = 1; i <= count; ++i)
        if (!bound[static_cast<size_t>(i)]) {
            const char* n = sqlite3_bind_parameter_name(st, i);
            raise(ErrTooFewParameters, n ? stripPrefix(n) : std::to_string(i));
        }
}

void runSimple(sqlite3* conn, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(conn, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // The message from sqlite3_exec is ours to free, on this path too.
        sqlite3_free(err);
        raiseEngine(conn, rc);
    }
}

Params positional(const std::vector<Variant>& values) {
    Params p;
    p.reserve(values.size());
    // The empty name is what makes bindAll treat a value as positional.
    for (const Variant& v : values) p.push_back({"", v});
    return p;
}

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
        // A stretch of blanks or comments gives no statement; it is passed over without an error.
        if (rc == SQLITE_OK && st.s) {
            while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            }
            // SQLITE_DONE is success here, so one check below serves both preparing and stepping.
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        // Statements that ran earlier in the script are not undone here.
        if (rc != SQLITE_OK) {
            // Say where: the line of the statement's first non-blank character.
            const char* at = p;
            while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r') ++at;
            long line = 1;
            for (const char* q = start; q < at; ++q) line += *q == '\n';
            try {
                raiseEngine(c, rc);
            } catch (const DbError& e) {
                // The error keeps its number, so callers can still test for it; a duplicate key
                // also gets the engine's own message.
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

}  // namespace db
