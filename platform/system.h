// System services mapped to POSIX: temporary folder and names, computer name, sleep, files.
#pragma once

#include <string>

namespace sys {

// The temporary folder, ending in "/" ($TMPDIR or /tmp).
std::string tempPath();
// A unique file name "<dir>/<prefix up to 3 chars><hex>.tmp"; with unique == 0 the file is
// created empty. "" when the folder does not exist.
std::string tempFileName(const std::string& dir, const std::string& prefix, unsigned unique = 0);
std::string computerName();
void sleepMs(long milliseconds);
bool fileExists(const std::string& path);  // a regular file
bool directoryExists(const std::string& path);
bool removeFile(const std::string& path);
// Folder of the running program, without trailing "/".
std::string programDir();
// "\" to "/" (paths coming from settings written on other systems).
std::string normalisePath(const std::string& path);

}  // namespace sys
