// Text helpers on UTF-8: character counting, Spanish case, blanks, padding and number reading.
#include "platform/text.h"

#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace text {

namespace {

// Handles UTF-8 bytes while counting in characters: a byte begins a character unless its top bits
// are 10, and byteOffset turns character positions into the byte offsets that left, right, mid and
// instr cut at. Numbers are read in two ways: val takes the longest numeric beginning of a text,
// while normalizeNumber must accept the whole text and serves isNumeric and toNumber. The
// functions share no state, and positions or lengths out of range are raised through vbRaise.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character at 0-based position `n` (the size when past the end).
size_t byteOffset(std::string_view s, long n) {
    size_t i = 0;
    while (n > 0 && i < s.size()) {
        // The first byte is passed without a test, so each round advances even on a stray
        // continuation byte. For "ñu" and n = 1, i goes to 1, then over the second byte of "ñ" to
        // 2.
        ++i;
        while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return i;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view trimView(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    // The result points into the caller's text, which must outlive it. For "  a b " b is 2 and e
    // is 4, giving the three bytes "a b".
    return s.substr(b, e - b + 1);
}

long len(std::string_view s) {
    long n = 0;
    for (char c : s)
        if (!isContinuation(static_cast<unsigned char>(c))) ++n;
    // A text that starts with stray continuation bytes still counts them as one character.
    if (!s.empty() && isContinuation(static_cast<unsigned char>(s[0]))) ++n;
    return n;
}

std::vector<std::string> chars(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        // The offset is relative to the rest of the text, so i is added back. It is at least 1
        // while bytes remain, which ends the loop, and the pieces joined give the original text.
        size_t j = byteOffset(s.substr(i), 1) + i;
        out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string left(std::string_view s, long n) {
    if (n < 0) vbRaise(vberr::InvalidCall);
    // A count past the end stops at the size, so the whole text comes back.
    return std::string(s.substr(0, byteOffset(s, n)));
}

std::string right(std::string_view s, long n) {
    if (n < 0) vbRaise(vberr::InvalidCall);
    long total = len(s);
    if (n >= total) return std::string(s);
    // Skips the characters in front of the wanted ones: for "ñandú" and n = 2, total is 5, the
    // first three characters take 4 bytes, and "dú" remains.
    return std::string(s.substr(byteOffset(s, total - n)));
}

std::string mid(std::string_view s, long start, long n) {
    if (start < 1) vbRaise(vberr::InvalidCall);
    size_t b = byteOffset(s, start - 1);
    // A start past the end gives an offset equal to the size, for which substr returns an empty
    // view instead of throwing.
    std::string_view rest = s.substr(b);
    if (n < 0) return std::string(rest);
    return std::string(rest.substr(0, byteOffset(rest, n)));
}

long instr(std::string_view s, std::string_view what, long start) {
    if (start < 1) vbRaise(vberr::InvalidCall);
    // The order of these tests decides the edge cases: an empty text gives 0 even when what is
    // empty too, and an empty what gives start only if start lies within the text.
    if (s.empty()) return 0;
    long total = len(s);
    if (start > total) return 0;
    if (what.empty()) return start;
    size_t b = byteOffset(s, start - 1);
    size_t found = s.find(what, b);
    if (found == std::string_view::npos) return 0;
    // Turns the byte offset back into a character position: "o" in "año" is found at byte 3, "añ"
    // before it has 2 characters, so the result is 3.
    return len(s.substr(0, found)) + 1;
}

std::string trim(std::string_view s) { return std::string(trimView(s)); }

std::string ltrim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string rtrim(std::string_view s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

// Latin-1 letters à..þ (U+00E0..U+00FE, not ÷) pair with À..Þ, 0x20 below; in UTF-8 both
// are 0xC3 followed by the low byte.
std::string ucase(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char n = static_cast<unsigned char>(out[i + 1]);
            // "ñ" is C3 B1 and becomes C3 91, "Ñ". B7 is the division sign and has no upper case;
            // "ß" (9F) and "ÿ" (BF) fall outside the range and stay as they are.
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) out[i + 1] = static_cast<char>(n - 0x20);
            // Steps over the second byte, which belongs to the letter just handled. Byte lengths
            // never change here, and iequals counts on that.
            ++i;
        }
    }
    return out;
}

std::string lcase(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char n = static_cast<unsigned char>(out[i + 1]);
            // The mirror of ucase: 80 to 9E move up by 0x20, except 97, the multiplication sign.
            if (n >= 0x80 && n <= 0x9E && n != 0x97) out[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

bool iequals(std::string_view a, std::string_view b) {
    // Case conversion keeps the byte length, so texts of different sizes can be told apart without
    // converting them.
    return a.size() == b.size() && ucase(a) == ucase(b);
}

std::string space(long n) {
    if (n < 0) vbRaise(vberr::InvalidCall);
    return std::string(static_cast<size_t>(n), ' ');
}

std::string repeat(std::string_view piece, long n) {
    // Must come before reserve, where a negative count cast to size_t would ask for a huge block.
    if (n < 0) vbRaise(vberr::InvalidCall);
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) out += piece;
    return out;
}

std::string replaceAll(std::string_view s, std::string_view what, std::string_view with) {
    // An empty what would be found at every position without moving pos, and the loop would not
    // end.
    if (what.empty()) return std::string(s);
    std::string out;
    size_t pos = 0;
    // The search resumes after the match in the source, so inserted text is never searched again:
    // "aa" to "b" in "aaa" gives "ba".
    for (size_t f; (f = s.find(what, pos)) != std::string_view::npos; pos = f + what.size()) {
        out += s.substr(pos, f - pos);
        out += with;
    }
    out += s.substr(pos);
    return out;
}

// As the platform's Split: an empty text gives no pieces, an empty separator the whole text.
std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    if (sep.empty()) {
        out.emplace_back(s);
        return out;
    }
    size_t pos = 0;
    for (size_t f; (f = s.find(sep, pos)) != std::string_view::npos; pos = f + sep.size())
        out.emplace_back(s.substr(pos, f - pos));
    // The piece after the last separator is added even when empty: "a,,b" gives "a", "" and "b",
    // and "a," gives "a" and "".
    out.emplace_back(s.substr(pos));
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr clamps to the text, so a prefix longer than s compares unequal; an empty prefix
    // matches.
    return s.substr(0, prefix.size()) == prefix;
}

std::string zeroPad(std::string_view s, long width) {
    // Measured in characters, so an accented letter takes one place of the width, not two.
    long n = len(s);
    if (n >= width) return std::string(s);
    return std::string(static_cast<size_t>(width - n), '0') + std::string(s);
}

// A negative number keeps its sign in front of the zeros, within the width ("-05").
std::string zeroPad(long long n, long width) {
    if (n < 0) {
        // The sign is cut from the text instead of negating n, because the smallest long long has
        // no positive counterpart. For -5 and width 3, "5" is padded to "05" and gives "-05".
        std::string digits = std::to_string(n).substr(1);
        return "-" + zeroPad(digits, width - 1);
    }
    return zeroPad(std::to_string(n), width);
}

std::string padRight(std::string_view s, long width) {
    long n = len(s);
    if (n >= width) return std::string(s);
    return std::string(s) + std::string(static_cast<size_t>(width - n), ' ');
}

std::string padLeft(std::string_view s, long width) {
    long n = len(s);
    if (n >= width) return std::string(s);
    return std::string(static_cast<size_t>(width - n), ' ') + std::string(s);
}

// Blanks, tabs and line feeds are skipped anywhere, as the platform's Val does.
double val(std::string_view s) {
    std::string clean;
    // These flags allow one sign, only before any digit or point, and one point. Any other
    // character ends the number: " -1 2.5x" leaves "-12.5" in clean.
    bool sign = false, point = false, mantissa = false;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    };
    for (;; ++i) {
        skipBlanks();
        if (i >= s.size()) break;
        char c = s[i];
        if ((c == '+' || c == '-') && !sign && !mantissa && !point) {
            sign = true;
            // Only the minus is kept, because from_chars refuses a leading plus.
            if (c == '-') clean += '-';
        } else if (isDigit(c)) {
            mantissa = true;
            clean += c;
        } else if (c == '.' && !point) {
            point = true;
            clean += '.';
        } else {
            break;
        }
    }
    // Without a digit there is no number, so "", "-" and "." give 0. Past this line clean is not
    // empty, which back() below needs.
    if (!mantissa) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // The exponent is collected apart and added only if it has digits, so "1e" and "1e+" read
        // as 1. The letter d is accepted in place of e and is written as e for from_chars.
        std::string exp = "e";
        ++i;
        skipBlanks();
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-') exp += '-';
            ++i;
        }
        bool expDigits = false;
        for (;; ++i) {
            skipBlanks();
            if (i >= s.size() || !isDigit(s[i])) break;
            exp += s[i];
            expDigits = true;
        }
        if (expDigits) clean += exp;
    }
    if (clean.back() == '.') clean.pop_back();
    double d = 0;
    auto res = std::from_chars(clean.data(), clean.data() + clean.size(), d);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as 0; too large is an overflow.
        if (clean.find("e-") != std::string::npos) return 0;
        vbRaise(vberr::Overflow);
    }
    return d;
}

std::optional<std::string> normalizeNumber(std::string_view s) {
    std::string_view t = trimView(s);
    std::string out;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        if (t[0] == '-') out += '-';
        // What follows the sign must be digits or a separator, so "- 3" is refused while "-3"
        // passes.
        t.remove_prefix(1);
    }
    size_t comma = t.find(',');
    std::string_view whole, fraction;
    bool hasPoint = false;
    // A comma settles the role of the dot: "1.234,5" is 1234.5, with the dot as grouping, but
    // "1.234" alone is 1.234, with the dot as decimal point.
    if (comma != std::string_view::npos) {
        whole = t.substr(0, comma);
        fraction = t.substr(comma + 1);
        hasPoint = true;
        // Also refuses a second comma, or a dot after the comma, since both land in the fraction.
        if (fraction.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        if (whole.find('.') != std::string_view::npos) {
            // Thousands grouping: 1 to 3 digits, then groups of exactly 3.
            std::string digits;
            size_t group = 0;
            bool first = true;
            // Runs one step past the last character, so the end of the text closes the last group
            // just as a dot would. "12.345" passes with groups of 2 and 3; "1234.567" fails on its
            // first group of 4.
            for (size_t i = 0; i <= whole.size(); ++i) {
                if (i == whole.size() || whole[i] == '.') {
                    if (first ? (group < 1 || group > 3) : group != 3) return std::nullopt;
                    first = false;
                    group = 0;
                } else if (isDigit(whole[i])) {
                    digits += whole[i];
                    ++group;
                } else {
                    return std::nullopt;
                }
            }
            out += digits;
        } else {
            if (whole.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            out += whole;
        }
    } else {
        size_t point = t.find('.');
        // Without a dot, point is npos and whole takes the entire text.
        whole = t.substr(0, point);
        if (point != std::string_view::npos) {
            fraction = t.substr(point + 1);
            hasPoint = true;
        }
        if (whole.find_first_not_of("0123456789") != std::string_view::npos
            || fraction.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        out += whole;
    }
    // Refuses texts with no digit at all, such as "", "-", "," and ".".
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // ",5" becomes "0.5" and "-,5" becomes "-0.5", the sign being in out already.
    if (whole.empty()) out += '0';
    // A separator with nothing after it is dropped, so "3," gives "3".
    if (hasPoint && !fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

bool isNumeric(std::string_view s) { return normalizeNumber(s).has_value(); }

std::optional<double> toNumber(std::string_view s) {
    auto norm = normalizeNumber(s);
    if (!norm) return std::nullopt;
    double d = 0;
    // The normalized text has no plus sign and uses a dot, the form from_chars reads whatever the
    // locale.
    auto res = std::from_chars(norm->data(), norm->data() + norm->size(), d);
    // A number that does not fit a double gives nullopt too, although isNumeric accepts its text.
    if (res.ec != std::errc()) return std::nullopt;
    return d;
}

bool isDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Characters outside Latin-1 (and broken sequences) become "?".
std::string utf8ToLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow. A continuation byte in this
        // place leads nothing and gets 0, which marks it as broken.
        size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        unsigned long cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
        bool ok = extra != 0;
        size_t j = i + 1;
        for (size_t k = 0; ok && k < extra; ++k, ++j) {
            if (j >= s.size() || !isContinuation(static_cast<unsigned char>(s[j]))) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: "ñ" is C3 B1, so 3 shifted by six plus 0x31
            // gives 0xF1.
            cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        // One character gives one byte of output, so the three bytes of "€" become a single "?".
        out += ok && cp <= 0xFF ? static_cast<char>(cp) : '?';
        // After a broken sequence reading resumes at the next byte, not at j, so a plain letter
        // that cut it short is kept: C3 followed by "A" gives "?A".
        i = ok ? j : i + 1;
        // Skip the rest of a broken sequence.
        while (!ok && i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return out;
}

std::string latin1ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // The top two bits go into the lead byte and the low six into the second: 0xF1 gives
            // C3 B1, "ñ".
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace text
