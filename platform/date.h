// Date values as day serials (0 = 30/12/1899, as the system's dates count) and calendar checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

bool isLeapYear(int year);
int daysInMonth(int year, int month);            // 0 for a month outside 1..12
bool isValidDate(int year, int month, int day);  // Gregorian, years 100..9999

class Date {
public:
    Date() = default;
    // Whole days plus fraction of a day for the time.
    explicit Date(double serial) : serial_(serial) {}
    // Raises error 5 for a date that is not on the calendar.
    static Date fromYMD(int year, int month, int day);
    static std::optional<Date> tryYMD(int year, int month, int day);
    static Date today();
    static Date now();
    // "DD/MM/YYYY" (or "D/M/YYYY"), day first always; "YYYY-MM-DD" also read. nullopt otherwise.
    static std::optional<Date> parse(const std::string& text);
    // A date as the user types it, read by the date validator's rules: day, month, year;
    // one separator of "/", "-", "." after the day and the same after the month, or none
    // (two-digit day and month); a year of 1 to 4 digits with its century by
    // yearWithCentury, years 1500 to 2500, on the calendar. nullopt for any other text
    // (blanks included).
    static std::optional<Date> readDayFirst(const std::string& text);
    // The one reading of a typed year of `digits` digits, for every reader of dates: 1 digit
    // 200y; 2 digits 00-50 20yy and 51-99 19yy; 3 digits 000-499 2yyy and else 1yyy; four
    // digits as typed.
    static int yearWithCentury(int year, int digits);

    double serial() const { return serial_; }
    int32_t days() const;  // whole-day part
    int year() const;
    int month() const;
    int day() const;
    int weekday() const;  // 1 = Sunday .. 7 = Saturday

    std::string toDisplay() const;  // "DD/MM/YYYY", the storage layer's text of a date
    std::string toIso() const;      // "YYYY-MM-DD", the stored form
    Date addDays(int n) const { return Date(serial_ + n); }

    auto operator<=>(const Date&) const = default;

private:
    double serial_ = 0;
};
