// A database file compared with the design the program carries (tables, columns, indexes,
// stored queries) and brought up to it: what is missing and can be added without touching
// the rows is added in one transaction, after a dated copy of the file is made beside it;
// when anything missing cannot be added, nothing is changed and no copy is left.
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

struct DesignUpgrade {
    std::vector<DesignItem> added;    // what the file has now and lacked before
    std::vector<DesignItem> refused;  // what it lacks and cannot be given (nothing added)
    std::string copy;                 // the copy made before the change; "" when none
};

// The statements of the design (tables, indexes, stored queries in the stored-query table)
// against the file at `path`, opened for writing. Engine failures raise DbError.
DesignUpgrade upgradeDesign(const std::string& path, const std::string& designSql);

}  // namespace db
