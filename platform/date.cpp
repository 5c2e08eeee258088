// Date serials (day 0 = 30/12/1899) and the Gregorian calendar checks.
#include "platform/date.h"

#include <cmath>
#include <ctime>

#include "platform/error.h"

namespace {

// Days since 1/1/1970 of a Gregorian date (proleptic), and back.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so a leap day falls at the end of its year and the month lengths
    // before it stay fixed; January and February belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is lowered by 399 first to land in the
    // 400-year block below it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 30 December has month index 9, so (153 * 9 + 2) / 5 + 30 - 1 = 304.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 days make a 400-year block; 719468 days lie between 1 March of year 0 and 1/1/1970.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Ymd {
    int y;
    int m;
    int d;
};

// Inverse of daysFromCivil, through the same March-based years.
Ymd civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on a block's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the following calendar year.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Equals -25569: subtracting it turns days since 1970 into a serial, adding it turns a serial
// back.
const int64_t kEpoch = daysFromCivil(1899, 12, 30);

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

std::string fourDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 4 ? std::string(4 - s.size(), '0') + s : s;
}

// Reads 1..maxLen digits at `pos`, moving it past them; -1 when there are none.
int readNumber(const std::string& t, size_t& pos, size_t minLen, size_t maxLen) {
    size_t start = pos;
    int n = 0;
    while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9' && pos - start < maxLen) {
        n = n * 10 + (t[pos] - '0');
        ++pos;
    }
    // On too few digits `pos` stays past those already read; parse tests for -1 once, after the
    // last part.
    if (pos - start < minLen) return -1;
    return n;
}

std::tm localNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table is indexed; isValidDate relies on the 0 to refuse the month.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    if (year < 100 || year > 9999) return false;
    int dim = daysInMonth(year, month);
    return dim != 0 && day >= 1 && day <= dim;
}

Date Date::fromYMD(int year, int month, int day) {
    auto d = tryYMD(year, month, day);
    if (!d) vbRaise(vberr::InvalidCall);
    return *d;
}

std::optional<Date> Date::tryYMD(int year, int month, int day) {
    // Checked first, so the unsigned casts below get positive values. 1/1/1900 gives serial 2.
    if (!isValidDate(year, month, day)) return std::nullopt;
    int64_t serial =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch;
    return Date(static_cast<double>(serial));
}

Date Date::today() {
    std::tm tm = localNow();
    return fromYMD(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

Date Date::now() {
    // One clock reading serves both date and time, so midnight cannot fall between them. 18:00
    // adds 0.75.
    std::tm tm = localNow();
    double fraction = (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec) / 86400.0;
    return Date(fromYMD(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday).serial() + fraction);
}

std::optional<Date> Date::parse(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string t = text.substr(b, e - b);
    size_t pos = 0;
    int y, m, d;
    // A "-" in fifth place selects year-first; other text is read day first with "/".
    if (t.size() >= 5 && t[4] == '-') {
        y = readNumber(t, pos, 4, 4);
        if (pos >= t.size() || t[pos++] != '-') return std::nullopt;
        m = readNumber(t, pos, 1, 2);
        if (pos >= t.size() || t[pos++] != '-') return std::nullopt;
        d = readNumber(t, pos, 1, 2);
    } else {
        d = readNumber(t, pos, 1, 2);
        if (pos >= t.size() || t[pos++] != '/') return std::nullopt;
        m = readNumber(t, pos, 1, 2);
        if (pos >= t.size() || t[pos++] != '/') return std::nullopt;
        y = readNumber(t, pos, 4, 4);
    }
    // Text left over, such as a time after the date, is refused here along with parts that were
    // missing or too short.
    if (pos != t.size() || y < 0 || m < 0 || d < 0) return std::nullopt;
    return tryYMD(y, m, d);
}

std::optional<Date> Date::readDayFirst(const std::string& t) {
    auto digit = [&](size_t i) { return t[i] >= '0' && t[i] <= '9'; };
    size_t pos = 0;
    // Stays 0 when the month follows the day directly, and then no separator is accepted after the
    // month: "01022024" is read, "0102/2024" is not.
    char separator = 0;
    // One part: up to `most` digits; a part that reaches `most` digits may run straight on.
    auto part = [&](size_t most, bool first, bool last, int& value) {
        size_t start = pos;
        value = 0;
        while (pos < t.size() && digit(pos) && pos - start < most)
            value = value * 10 + (t[pos++] - '0');
        size_t count = pos - start;
        if (count == 0) return size_t(0);
        // The year leaves a following character unread, so the final length check refuses it.
        if (pos < t.size() && !digit(pos) && !last) {
            char c = t[pos];
            if (first && (c == '/' || c == '-' || c == '.'))
                separator = c;
            else if (first || !separator || c != separator)
                return size_t(0);
            ++pos;
        }
        return count;
    };
    int day = 0, month = 0, year = 0;
    // Order matters, as each call moves `pos` on for the next one.
    if (!part(2, true, false, day) || !part(2, false, false, month)) return std::nullopt;
    size_t yearDigits = part(4, false, true, year);
    if (!yearDigits || pos != t.size()) return std::nullopt;
    // The digit count is passed because the value alone is ambiguous: "5" becomes 2005, "0005"
    // stays 5 and fails the range below.
    year = yearWithCentury(year, int(yearDigits));
    // Bites on four-digit years alone, since shorter ones expand to between 1500 and 2499.
    if (year < 1500 || year > 2500) return std::nullopt;
    return tryYMD(year, month, day);
}

int Date::yearWithCentury(int year, int digits) {
    switch (digits) {
    case 1: return 2000 + year;
    case 2: return (year <= 50 ? 2000 : 1900) + year;
    case 3: return (year <= 499 ? 2000 : 1000) + year;
    default: return year;
    }
}

// Truncates toward zero, so -1.25 belongs to day -1 (29/12/1899), not day -2.
int32_t Date::days() const { return static_cast<int32_t>(std::trunc(serial_)); }

int Date::year() const { return civilFromDays(days() + kEpoch).y; }

int Date::month() const { return civilFromDays(days() + kEpoch).m; }

int Date::day() const { return civilFromDays(days() + kEpoch).d; }

int Date::weekday() const {
    // Day 0 was a Saturday.
    int r = (days() % 7 + 7) % 7;
    // Remainder 0 (Saturday) gives 7 and 1 (Sunday) gives 1. The double modulo above keeps days
    // before day 0 in range: day -1 gives 6, Friday.
    return (r + 6) % 7 + 1;
}

std::string Date::toDisplay() const {
    Ymd c = civilFromDays(days() + kEpoch);
    return twoDigits(c.d) + "/" + twoDigits(c.m) + "/" + fourDigits(c.y);
}

// Zero padding makes the text of four-digit years sort in date order, and gives parse the four
// year digits it requires.
std::string Date::toIso() const {
    Ymd c = civilFromDays(days() + kEpoch);
    return fourDigits(c.y) + "-" + twoDigits(c.m) + "-" + twoDigits(c.d);
}
