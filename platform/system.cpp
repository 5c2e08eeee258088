// System services over POSIX: temporary folder and names, computer name, sleep, files.
#include "platform/system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace sys {
namespace {

// An empty dir would come back as "/", the root, so both callers rule out the empty text before
// they get here.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// The first n characters (not bytes) of a UTF-8 text.
std::string firstChars(const std::string& s, size_t n) {
    // Each turn takes one lead byte and then its continuation bytes (10xxxxxx), so the cut never
    // splits a character: three characters of "año1" are the four bytes of "año".
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++count;
    }
    return s.substr(0, i);
}

std::string hex(unsigned n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", n);
    return buf;
}

}  // namespace

std::string tempPath() {
    const char* env = std::getenv("TMPDIR");
    if (env && *env && directoryExists(env)) return withSlash(env);
    return "/tmp/";
}

std::string tempFileName(const std::string& dir, const std::string& prefix, unsigned unique) {
    // Backslashes are turned first, because the folder check and the slash added later know only
    // "/".
    std::string folder = normalisePath(dir);
    if (folder.empty() || !directoryExists(folder)) return "";
    std::string pre = firstChars(prefix, 3);
    // The prefix only names the file: it may not lead out of the folder.
    if (pre.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return "";
    folder = withSlash(folder);

    // Only the low 16 bits of a number are used, as the platform's naming did.
    if (unique != 0) return folder + pre + hex(unique & 0xFFFFu) + ".tmp";

    // Clock and process id together seed the start, so two processes asking at the same moment are
    // likely to begin at different numbers.
    std::mt19937 gen(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    unsigned n = (gen() & 0xFFFFu);
    // Goes once round the 16-bit range from the random start, wrapping from FFFF to 0 and skipping
    // 0, so the search ends even in a full folder.
    for (unsigned tries = 0; tries < 0x10000u; ++tries, n = (n + 1) & 0xFFFFu) {
        if (n == 0) continue;
        std::string name = folder + pre + hex(n) + ".tmp";
        // O_EXCL makes the test and the creation one step: a name taken meanwhile fails with
        // EEXIST and the next is tried. The empty file left behind keeps the name reserved.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Other failures, such as a folder without write permission, would very likely repeat for
        // each name, so the search stops.
        if (errno != EEXIST) return "";
    }
    return "";
}

std::string computerName() {
    // The last byte stays zero because a truncated name may come without a terminator.
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return "";
    return buf;
}

void sleepMs(long milliseconds) {
    if (milliseconds <= 0) return;
    // 1500 ms becomes 1 s and 500000000 ns; after a signal the sleep resumes with the time that
    // remained.
    timespec req{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    timespec rem{};
    while (::nanosleep(&req, &rem) != 0 && errno == EINTR) req = rem;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool removeFile(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder, or a dangling one, can be removed while
    // a real folder is refused.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

std::string programDir() {
    char buf[PATH_MAX];
    // readlink writes no terminator, so the text is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return exe.substr(0, slash);
}

std::string normalisePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

}  // namespace sys
