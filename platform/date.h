// Date values as day serials (0 = 30/12/1899, as the system's dates count) and calendar checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

bool isLeapYear(int year);
int daysInMonth(int year, int month);              // 0 for a month outside 1..12
bool isValidDate(int year, int month, int day);    // Gregorian, years 100..9999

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

    double serial() const { return serial_; }
    int32_t days() const;   // whole-day part
    int year() const;
    int month() const;
    int day() const;
    int weekday() const;    // 1 = Sunday .. 7 = Saturday

    std::string toDisplay() const;    // "DD/MM/YYYY", the storage layer's text of a date
    std::string toIso() const;        // "YYYY-MM-DD", the stored form
    Date addDays(int n) const { return Date(serial_ + n); }

    auto operator<=>(const Date&) const = default;

private:
    double serial_ = 0;
};
