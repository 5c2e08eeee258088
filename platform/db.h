// Desktop database engine over SQLite: open, execute, record sets, stored queries, catalogue.
//
// Failures raise DbError (a VbError) with the engine's numbers: 3022 duplicate key, 3024 file
// not found, 3044 invalid path, 3343 not a database, 3265 item not found (undeclared
// parameter, missing stored query or field), 3061 unbound parameters, 3142 text after the end
// of the statement, 3078 unknown table, 3021 no current record, 3219 an action statement given
// to a read; the failures a user can meet: 3026 disk full, 3218 locked, 3027 read-only,
// 3043 disk I/O error; anything else 3000 with SQLite's own text.
//
// SQL functions registered on every connection, for stored queries:
//   CURRENCY(x)   a computed count of ten-thousandths (a sum, a difference) read as an amount;
//   DATE_TEXT(x)  a computed date ("YYYY-MM-DD", as MAX(FECHA) gives) read as a stored date,
//                 "DD/MM/YYYY"; NULL stays NULL, any other text is kept as it is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class DbError : public VbError {
public:
    using VbError::VbError;
};

constexpr long ErrDuplicateKey = 3022;
constexpr long ErrFileNotFound = 3024;
constexpr long ErrInvalidPath = 3044;
constexpr long ErrNotDatabase = 3343;
constexpr long ErrItemNotFound = 3265;
constexpr long ErrTooFewParameters = 3061;
constexpr long ErrTextAfterStatement = 3142;
constexpr long ErrNoSuchTable = 3078;
constexpr long ErrGeneric = 3000;
constexpr long ErrNoCurrentRecord = 3021;
constexpr long ErrNotARead = 3219;
constexpr long ErrDiskFull = 3026;
constexpr long ErrLocked = 3218;
constexpr long ErrReadOnly = 3027;
constexpr long ErrDiskIo = 3043;

// The engine's general message text of an error number ("" when unknown): the text that the
// failure-text source gives for it, or else the engine's own.
std::string errorText(long number);

// Where the texts of failures come from in the user's language: a number in, a text out
// ("" when it has none, and the engine's own text stands). An empty function removes it.
void setFailureTexts(std::function<std::string(long number)> source);

// How long an opener waits for another connection's lock (connections opened afterwards).
void setBusyTimeout(int milliseconds);

// Bound values. Positional for "?" placeholders; named ones match ":NAME" without case.
// Currency binds its ten-thousandths as INTEGER, Date binds "YYYY-MM-DD", Boolean 1/0,
// Empty and Null bind NULL, String binds text (the caller decides whether "" is NULL).
struct Param {
    std::string name;  // "" for positional
    Variant value;
};
using Params = std::vector<Param>;
Params positional(const std::vector<Variant>& values);

// One column of the current row.
struct FieldValue {
    bool isNull = true;
    std::string text;  // the standard text form; "" when null
};

// One column of the current row as the engine keeps it, read once with its type; its text
// is made only when asked. A text view points into the engine and holds until the record set
// moves or closes.
class Cell {
public:
    enum class Storage { Null, Integer, Real, Text };
    Storage storage() const { return storage_; }
    bool isNull() const { return storage_ == Storage::Null; }
    bool isAmount() const { return amount_; }  // a column declared CURRENCY
    bool isDate() const { return date_; }      // a column declared DATE
    long long integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view textView() const { return text_; }
    // The standard text form, as FieldValue gives it ("" when null): amounts "1234.5",
    // dates "DD/MM/YYYY". Appended, so a caller can reuse one buffer for every row.
    void appendText(std::string& out) const;
    std::string text() const;

private:
    friend class Recordset;
    Storage storage_ = Storage::Null;
    bool amount_ = false;
    bool date_ = false;
    long long integer_ = 0;
    double real_ = 0;
    std::string_view text_;
};

// Forward-only, read-only snapshot of a statement's rows.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool eof() const;
    void moveNext();
    // > 0 when there is at least one row (not the total count, as the engine's snapshot gives).
    long recordCount() const;
    int fieldCount() const;
    std::string fieldName(int index0) const;
    int fieldIndex(const std::string& name) const;    // without case; -1 when absent
    FieldValue field(int index0) const;               // error 3265 when out of range
    FieldValue field(const std::string& name) const;  // error 3265 when absent
    Cell cell(int index0) const;                      // the same errors as field
    void close();

private:
    friend class Database;
    friend class QueryDef;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A stored query: its SQL text with named parameters, taken from the stored-query table.
class QueryDef {
public:
    const std::string& name() const { return name_; }
    const std::string& sql() const { return sql_; }
    std::vector<std::string> parameterNames() const;  // declared, without the ":"
    // Error 3265 for a parameter the query does not declare.
    void setParameter(const std::string& name, const Variant& value);
    // Error 3061 while a declared parameter is unbound.
    Recordset openRecordset();
    std::vector<std::string> fieldNames() const;  // output columns

private:
    friend class Database;
    QueryDef(std::shared_ptr<sqlite3> conn, std::string name, std::string sql);
    std::shared_ptr<sqlite3> conn_;
    std::string name_;
    std::string sql_;
    std::vector<std::pair<std::string, Variant>> bound_;
};

class Database {
public:
    // Opens an existing file. Shared: normal locking with a busy timeout; exclusive: the file
    // is locked against other openers; read-only: no writes. Never creates a file. A file
    // opened for writing that cannot be written fails here (3027). A rollback journal that is
    // deleted and synced with its folder at every commit (journal mode DELETE, synchronous
    // EXTRA), so that a commit survives a power cut and commits over attached files are
    // atomic.
    static std::shared_ptr<Database> open(const std::string& path, bool exclusive = false,
                                          bool readOnly = false);
    // Creates a new empty database file (for the tools that build databases); fails if the
    // file exists.
    static std::shared_ptr<Database> create(const std::string& path);
    ~Database();

    const std::string& path() const { return path_; }
    bool isOpen() const { return conn_ != nullptr; }
    void close();

    // One action statement, wholly or not at all. Error 3142 for a second statement.
    void execute(const std::string& sql, const Params& params = {});
    // Several statements (schema scripts of the tools only; never with outside values).
    void executeScript(const std::string& sql);
    long changes() const;  // rows touched by the last execute
    // A read: a statement that would write, or that gives no columns, is refused (3219).
    Recordset openRecordset(const std::string& sql, const Params& params = {});

    void beginTrans();
    void commitTrans();
    void rollback();

    // Another existing file on this connection under `schema` (letters, digits and "_"), with
    // the same journal and sync settings, so that one transaction commits both files at once.
    // Never creates a file; a file already attached under that name is left as it is. Not
    // inside a transaction.
    void attach(const std::string& path, const std::string& schema);
    void detach(const std::string& schema);

    // Catalogue. Names are compared without regard to case.
    bool hasTable(const std::string& name) const;
    std::vector<std::string> tableNames() const;
    std::vector<std::string> tableFields(const std::string& table) const;  // error 3265
    // True when the table has the field and it is an amount column (declared CURRENCY).
    bool isAmountField(const std::string& table, const std::string& field) const;
    bool hasQuery(const std::string& name) const;
    QueryDef queryDef(const std::string& name) const;  // error 3265
    // Adds or replaces a stored query (tools only).
    void saveQuery(const std::string& name, const std::string& sql);

    sqlite3* handle() const { return conn_.get(); }

    // The table that keeps the stored queries: name, SQL text.
    static constexpr const char* QueryTable = "MSYS_CONSULTAS";

private:
    Database() = default;
    std::shared_ptr<sqlite3> conn_;
    std::string path_;
};

using DatabasePtr = std::shared_ptr<Database>;

// Runs a transaction and rolls it back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.beginTrans(); }
    ~Transaction() {
        if (!done_) {
            try {
                db_.rollback();
            } catch (...) {
            }
        }
    }
    void commit() {
        db_.commitTrans();
        done_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace db
