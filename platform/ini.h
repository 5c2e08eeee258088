// Settings files: reading and writing keys of INI files, as the profile functions did.
//
// Sections and keys compare without regard to case (Spanish upper-casing); blanks around "="
// and around the value are removed, then one pair of surrounding double quotes; ";" starts a
// comment line; the first of duplicate keys wins; CRLF or LF; UTF-8.
// A missing file, section or key reads as the default; a path that is a directory reads as
// missing.
#pragma once

#include <string>
#include <vector>

namespace ini {

std::string readString(const std::string& path, const std::string& section, const std::string& key,
                       const std::string& defaultValue = "");
// Key names of a section in file order (none for an empty or blank section name).
std::vector<std::string> readKeys(const std::string& path, const std::string& section);
// Writes (or replaces) a key, creating the file and section when needed; an empty value
// is written as "key=". False when the file cannot be written.
bool writeString(const std::string& path, const std::string& section, const std::string& key,
                 const std::string& value);
// Removes a key; false when the file cannot be written.
bool deleteKey(const std::string& path, const std::string& section, const std::string& key);

}  // namespace ini
