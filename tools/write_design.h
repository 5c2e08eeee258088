// The write database's design (its tables, indexes and stored queries) as SQL text, built
// into the program and the tools from data/write, so that both hold the same design.
#pragma once

namespace tools {

const char* writeDesignSql();

}  // namespace tools
