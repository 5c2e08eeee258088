// UTF-8 to code points and back; a stray byte is kept as a marker that encodes back to itself.
#include "general/utf32.h"

namespace general_detail {

namespace {
// Stray bytes are kept above the Unicode range so that they never match a real character.
constexpr uint32_t StrayByte = 0x110000;
}  // namespace

// Walks the bytes once, turning a lead byte and its continuation bytes into one code point: C3 B1
// gives (3 << 6) | 0x31 = 0xF1.
CodePoints decodeUtf8(const std::string& s) {
    CodePoints out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Number of continuation bytes announced by the lead byte. A continuation byte in lead
        // position, or a byte from F8 up, gets 0 and is treated as stray.
        size_t extra = c >= 0xF8 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : c & 0x1Fu;
        bool ok = extra != 0;
        for (size_t k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3Fu);
        }
        if (ok) {
            out.push_back(cp);
            i += extra + 1;
        } else {
            // Just one byte is consumed, so the bytes after a broken sequence are read afresh and
            // can still start a character.
            out.push_back(StrayByte + c);
            ++i;
        }
    }
    return out;
}

std::string encodeUtf8(const CodePoints& cps) {
    std::string out;
    out.reserve(cps.size());
    for (uint32_t cp : cps) {
        // Must be tested first: a marker is also above 0xFFFF and would otherwise be written as
        // four bytes instead of its original one.
        if (cp >= StrayByte) {
            out += static_cast<char>(cp - StrayByte);
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Lower and upper case lie 32 apart in ASCII and in Latin-1, so 0xF1 becomes 0xD1. 0xF7 is the
// division sign and has no upper case; 0xFF stays because its capital lies outside Latin-1.
uint32_t upperCodePoint(uint32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    return cp;
}

}  // namespace general_detail
