// Settings files: our own small INI reader and writer (in place of the profile functions).
//
// Reading is tolerant (odd spacing, comments, CRLF, a UTF-8 byte-order mark); writing
// changes only the line of the key it writes and keeps every other line as it was.
#include "platform/ini.h"

#include "platform/text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace ini {
namespace {

// Names compare without regard to case, by Spanish upper-casing ("Año" is "AÑO").
bool sameName(const std::string& a, const std::string& b) { return text::iequals(a, b); }

std::string trimBlanks(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file split into lines without their line ends; `crlf` tells which end it uses.
struct FileLines {
    std::vector<std::string> lines;
    bool crlf = false;
    bool bom = false;
    bool endsWithNewline = true;
};

std::optional<FileLines> load(const std::string& path) {
    if (!isRegularFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string all = ss.str();
    FileLines f;
    if (all.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        f.bom = true;
        all.erase(0, 3);
    }
    f.endsWithNewline = all.empty() || all.back() == '\n';
    size_t start = 0;
    bool sawLf = false;
    while (start < all.size()) {
        size_t nl = all.find('\n', start);
        std::string line =
            all.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (nl != std::string::npos) {
            if (!sawLf) f.crlf = !line.empty() && line.back() == '\r';
            sawLf = true;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        f.lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return f;
}

// What one line is: a section header, a key, or something to keep untouched.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    std::string name;   // section or key name, trimmed
    std::string value;  // key value, trimmed
};

Parsed parse(const std::string& raw) {
    Parsed p;
    std::string line = trimBlanks(raw);
    if (line.empty() || line[0] == ';') return p;
    if (line[0] == '[') {
        size_t close = line.find(']');
        if (close == std::string::npos) return p;
        p.kind = Parsed::Section;
        p.name = trimBlanks(line.substr(1, close - 1));
        return p;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) return p;
    p.kind = Parsed::Key;
    p.name = trimBlanks(line.substr(0, eq));
    p.value = trimBlanks(line.substr(eq + 1));
    // One pair of surrounding double quotes goes, as the profile functions take it.
    if (p.value.size() >= 2 && p.value.front() == '"' && p.value.back() == '"')
        p.value = p.value.substr(1, p.value.size() - 2);
    if (p.name.empty()) p.kind = Parsed::Other;
    return p;
}

// Writes the whole text through a temporary file in the same folder, so that a failed write
// never leaves a half-written settings file behind.
bool store(const std::string& path, const FileLines& f) {
    const char* eol = f.crlf ? "\r\n" : "\n";
    std::string text = f.bom ? "\xEF\xBB\xBF" : "";
    for (size_t i = 0; i < f.lines.size(); ++i) {
        text += f.lines[i];
        if (i + 1 < f.lines.size() || f.endsWithNewline) text += eol;
    }

    struct stat st {};
    bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) return false;

    std::string tmpl = path + ".XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd >= 0) {
        bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (existed)
            ::fchmod(fd, st.st_mode & 07777);
        else
            ::fchmod(fd, 0644);
        ok = ::close(fd) == 0 && ok;
        if (ok && ::rename(tmpl.c_str(), path.c_str()) == 0) return true;
        ::unlink(tmpl.c_str());
        if (!ok) return false;
    }
    // The folder does not let us create a neighbour: write the file in place.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// A name or value that would break the line structure of the file.
bool breaksLines(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

std::string readString(const std::string& path, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
    auto f = load(path);
    if (!f) return defaultValue;
    const std::string sec = trimBlanks(section), k = trimBlanks(key);
    if (k.empty()) return defaultValue;
    bool inSection = false;
    for (const auto& raw : f->lines) {
        Parsed p = parse(raw);
        if (p.kind == Parsed::Section)
            inSection = sameName(p.name, sec);
        else if (p.kind == Parsed::Key && inSection && sameName(p.name, k))
            return p.value;
    }
    return defaultValue;
}

std::vector<std::string> readKeys(const std::string& path, const std::string& section) {
    std::vector<std::string> names;
    const std::string sec = trimBlanks(section);
    if (sec.empty()) return names;
    auto f = load(path);
    if (!f) return names;
    auto add = [&names](const std::string& n) {
        for (const auto& have : names)
            if (sameName(have, n)) return;
        names.push_back(n);
    };
    bool inSection = false;
    for (const auto& raw : f->lines) {
        Parsed p = parse(raw);
        if (p.kind == Parsed::Section) {
            inSection = sameName(p.name, sec);
        } else if (p.kind == Parsed::Key && inSection) {
            add(p.name);
        }
    }
    return names;
}

bool writeString(const std::string& path, const std::string& section, const std::string& key,
                 const std::string& value) {
    const std::string sec = trimBlanks(section), k = trimBlanks(key);
    if (path.empty() || sec.empty() || k.empty()) return false;
    if (breaksLines(sec) || breaksLines(k) || breaksLines(value)) return false;
    if (sec.find(']') != std::string::npos || k.find('=') != std::string::npos || k[0] == '['
        || k[0] == ';')
        return false;

    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return false;
    FileLines f;
    if (exists) {
        auto loaded = load(path);
        if (!loaded) return false;
        f = std::move(*loaded);
    }
    const std::string newLine = k + "=" + trimBlanks(value);

    // Find the first section of that name, its first key of that name, and where the
    // section's last key line is (a new key goes right after it).
    bool inSection = false, found = false;
    long lastOfSection = -1;
    for (size_t i = 0; i < f.lines.size(); ++i) {
        Parsed p = parse(f.lines[i]);
        if (p.kind == Parsed::Section) {
            if (found && inSection) break;
            inSection = sameName(p.name, sec) && !found;
            if (inSection) {
                found = true;
                lastOfSection = static_cast<long>(i);
            }
        } else if (inSection) {
            if (p.kind == Parsed::Key && sameName(p.name, k)) {
                f.lines[i] = newLine;
                return store(path, f);
            }
            if (p.kind == Parsed::Key) lastOfSection = static_cast<long>(i);
        }
    }
    if (found) {
        f.lines.insert(f.lines.begin() + lastOfSection + 1, newLine);
    } else {
        if (!f.lines.empty() && !trimBlanks(f.lines.back()).empty()) f.lines.push_back("");
        f.lines.push_back("[" + sec + "]");
        f.lines.push_back(newLine);
        f.endsWithNewline = true;
    }
    return store(path, f);
}

bool deleteKey(const std::string& path, const std::string& section, const std::string& key) {
    const std::string sec = trimBlanks(section), k = trimBlanks(key);
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return true;  // nothing there to remove
    if (!S_ISREG(st.st_mode)) return false;
    auto f = load(path);
    if (!f) return false;
    // Every line of that key in every section of that name goes, so it then reads as missing.
    bool inSection = false, changed = false;
    for (size_t i = 0; i < f->lines.size();) {
        Parsed p = parse(f->lines[i]);
        if (p.kind == Parsed::Section) inSection = sameName(p.name, sec);
        if (p.kind == Parsed::Key && inSection && sameName(p.name, k)) {
            f->lines.erase(f->lines.begin() + static_cast<long>(i));
            changed = true;
            continue;
        }
        ++i;
    }
    return !changed || store(path, *f);
}

}  // namespace ini
