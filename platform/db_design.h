// A database file compared with the design the program carries (tables, columns, indexes,
// stored queries) and brought up to it: what is missing and can be added without touching
// the rows is added in one transaction, after a dated copy of the file is made beside it;
// when anything missing cannot be added, or the copy cannot be made, nothing is changed and
// no copy is left. A file without the books' own tables is no write database and is left alone.
#pragma once

#include <string>
#include <vector>

namespace db {

struct DesignItem {
    enum class Kind { Table, Column, Index, Query };
    enum class Why {
        None,                // added
        RowsBreakUniqueKey,  // a unique index that rows of the file repeat
        NotAddable,          // a key column, or one that needs a value in every row
        Failed               // the engine refused it: `detail` says why
    };
    Kind kind;
    std::string name;  // "TABLE.COLUMN" for a column
    Why why = Why::None;
    std::string detail;
};

// Why the copy before the change could not be made (nothing was changed).
enum class CopyFailure {
    None,
    CannotCreate,  // the folder takes no new file
    DiskFull,
    WriteFailed    // reading the file or writing the copy failed otherwise
};

struct DesignUpgrade {
    std::vector<DesignItem> added;    // what the file has now and lacked before
    std::vector<DesignItem> refused;  // what it lacks and cannot be given (nothing added)
    std::string copy;                 // the copy made before the change; "" when none
    bool notWriteDatabase = false;    // lacks the declarant or an invoice table: left alone
    CopyFailure copyFailure = CopyFailure::None;
};

// The name under which the copy is written until it is whole; one left by a kill is removed
// by the next upgradeDesign of the file.
std::string partialCopyName(const std::string& path);

// The statements of the design (tables, indexes, stored queries in the stored-query table)
// against the file at `path`, opened for writing. Engine failures raise DbError.
DesignUpgrade upgradeDesign(const std::string& path, const std::string& designSql);

}  // namespace db
