// Text helpers: UTF-8 strings counted in characters, Spanish upper case, number reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Characters (code points) of a UTF-8 text.
long len(std::string_view s);
std::vector<std::string> chars(std::string_view s);
// 1-based, counted in characters, clamped like the platform's Left/Mid/Right.
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
std::string mid(std::string_view s, long start, long n = -1);  // n < 0: to the end
// Position (1-based, in characters) of `what` in `s` from `start`; 0 when absent.
long instr(std::string_view s, std::string_view what, long start = 1);

// Blanks (spaces only) removed, as the platform's Trim does.
std::string trim(std::string_view s);
// The same without a copy: a view into s.
std::string_view trimView(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

// Upper and lower case by Spanish rules: ASCII, accented vowels, "ü" and "ñ", "ç".
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);
bool iequals(std::string_view a, std::string_view b);  // equal after ucase

std::string space(long n);
std::string repeat(std::string_view piece, long n);
std::string replaceAll(std::string_view s, std::string_view what, std::string_view with);
std::vector<std::string> split(std::string_view s, std::string_view sep);
bool startsWith(std::string_view s, std::string_view prefix);

// Zero padding on the left to `width` characters (a longer text is returned unchanged).
std::string zeroPad(std::string_view s, long width);
std::string zeroPad(long long n, long width);
// Blank padding to `width` characters, on the right (padLeft: on the left); longer unchanged.
std::string padRight(std::string_view s, long width);
std::string padLeft(std::string_view s, long width);

// The platform's Val: the number a text begins with, blanks ignored anywhere, "." as decimal
// point, optional sign and exponent; 0 when it begins with no number.
double val(std::string_view s);
// The platform's numeric test as it reads a text: blanks around, an optional sign, digits with
// one decimal separator ("," or "."), optional "." thousands grouping when "," is the
// decimal separator. Empty or blank is not numeric.
bool isNumeric(std::string_view s);
// Reads a text as isNumeric accepts it.
std::optional<double> toNumber(std::string_view s);
// A text that isNumeric accepts, in the "." form without grouping or blanks ("1.234,5" ->
// "1234.5", " -3 " -> "-3"), so that amounts can be read exactly; nullopt otherwise.
std::optional<std::string> normalizeNumber(std::string_view s);
bool isDigits(std::string_view s);  // non-empty and only 0-9

// Single-byte code page conversions (Latin-1 / CP850 style) used where files need them.
std::string utf8ToLatin1(std::string_view s);
std::string latin1ToUtf8(std::string_view s);

}  // namespace text
