// Dates: serial round trips, calendar checks, texts and weekdays.
#include <gtest/gtest.h>

#include "platform/date.h"
#include "platform/tests/error_capture.h"

namespace {

// Each row is checked in both directions: the calendar parts must give the serial, and the serial
// must give back the parts and both texts. Serial 0 is 30/12/1899, so 1 January 1900 is 2 and 28
// February is 2 + 58 = 60; 1 March follows at 61 with no gap.
TEST(DateSerial, RoundTrips) {
    struct Case {
        int y, m, d;
        int32_t serial;
        const char* display;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, "30/12/1899"},     {1899, 12, 29, -1, "29/12/1899"},
        {1900, 1, 1, 2, "01/01/1900"},       {1900, 2, 28, 60, "28/02/1900"},
        {1900, 3, 1, 61, "01/03/1900"},  // 1900 had no 29 February
        {2000, 1, 1, 36526, "01/01/2000"},   {2000, 2, 29, 36585, "29/02/2000"},
        {2003, 12, 31, 37986, "31/12/2003"}, {9999, 12, 31, 2958465, "31/12/9999"},
        {100, 1, 1, -657434, "01/01/0100"},
    };
    for (const Case& c : cases) {
        Date d = Date::fromYMD(c.y, c.m, c.d);
        EXPECT_EQ(d.days(), c.serial) << c.display;
        EXPECT_EQ(d.serial(), c.serial) << c.display;
        Date back(static_cast<double>(c.serial));
        EXPECT_EQ(back.year(), c.y) << c.display;
        EXPECT_EQ(back.month(), c.m) << c.display;
        EXPECT_EQ(back.day(), c.d) << c.display;
        EXPECT_EQ(back.toDisplay(), c.display);
        EXPECT_EQ(Date::parse(c.display), d) << c.display;
        // The ISO text goes back through the same parse as the day-first one, so parse has to tell
        // the two forms apart by itself.
        EXPECT_EQ(Date::parse(back.toIso()), d) << back.toIso();
    }
    EXPECT_EQ(Date::fromYMD(2000, 2, 29).toIso(), "2000-02-29");
}

TEST(DateSerial, TimeOfDayKeepsTheDate) {
    // The fraction is the time of day: .75 is 18:00 on day 36585. Rounding to the nearest whole
    // number would give 36586 and show 1 March.
    Date d(36585.75);
    EXPECT_EQ(d.days(), 36585);
    EXPECT_EQ(d.toDisplay(), "29/02/2000");
    EXPECT_EQ(d.addDays(1).toDisplay(), "01/03/2000");
    EXPECT_EQ(Date(-1.5).toDisplay(), "29/12/1899");  // negative serials count the time up
    Date now = Date::now();
    EXPECT_EQ(now.days(), Date::today().days());
    // now() carries the day plus a fraction and today() the day alone, so now is equal at midnight
    // and greater after it.
    EXPECT_GE(now.serial(), Date::today().serial());
}

TEST(DateCalendar, InvalidDatesAreRejected) {
    struct Case {
        int y, m, d;
    };
    // Besides impossible days and months, the list holds the two years just outside the accepted
    // range, 99 and 10000, and the century years 1900 and 2100, which are not leap years.
    const Case bad[] = {
        {2003, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {2003, 13, 1}, {2003, 0, 1},
        {2003, 1, 0},  {2003, 4, 31}, {2003, 1, 32}, {99, 1, 1},    {10000, 1, 1},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(isValidDate(c.y, c.m, c.d)) << c.d << "/" << c.m << "/" << c.y;
        // The same bad parts fail in two ways: tryYMD returns an empty optional, while fromYMD
        // raises error 5.
        EXPECT_FALSE(Date::tryYMD(c.y, c.m, c.d).has_value());
        EXPECT_EQ(errorOf([&] { (void)Date::fromYMD(c.y, c.m, c.d); }), 5);
    }
    const Case good[] = {{2000, 2, 29}, {2004, 2, 29}, {2003, 2, 28}, {2003, 4, 30}};
    for (const Case& c : good) EXPECT_TRUE(isValidDate(c.y, c.m, c.d));
}

TEST(DateCalendar, LeapYearsAndMonthLengths) {
    // A year divisible by 100 is a leap year only if 400 divides it too: 2000 and 2400 are, 1900
    // and 2100 are not.
    const std::pair<int, bool> years[] = {
        {1900, false}, {2000, true}, {2003, false}, {2004, true}, {2100, false}, {2400, true},
    };
    for (const auto& [year, leap] : years) {
        EXPECT_EQ(isLeapYear(year), leap) << year;
        EXPECT_EQ(daysInMonth(year, 2), leap ? 29 : 28) << year;
    }
    EXPECT_EQ(daysInMonth(2003, 4), 30);
    EXPECT_EQ(daysInMonth(2003, 12), 31);
    // A month outside 1 to 12 gives length 0 instead of an error, so a caller has to check for it.
    EXPECT_EQ(daysInMonth(2003, 13), 0);
    EXPECT_EQ(daysInMonth(2003, 0), 0);
}

TEST(DateText, ParseDayFirstOrIso) {
    // With slashes the day comes first, so 12/01/2003 stays 12 January. Outer blanks and
    // single-digit days or months are accepted, and toDisplay pads them to two digits.
    const std::pair<const char*, const char*> good[] = {
        {"29/02/2000", "29/02/2000"}, {"1/3/2003", "01/03/2003"},  {" 01/03/2003 ", "01/03/2003"},
        {"2003-03-01", "01/03/2003"}, {"2000-2-29", "29/02/2000"}, {"12/01/2003", "12/01/2003"},
    };
    for (const auto& [text, display] : good) {
        auto d = Date::parse(text);
        ASSERT_TRUE(d.has_value()) << text;
        EXPECT_EQ(d->toDisplay(), display);
    }
    // Separator and order go together: slashes with the year first, or dashes with the day first,
    // are refused. So are a two-digit year, a three-digit day, trailing characters and days the
    // month does not have.
    const char* bad[] = {"29/02/2003",  "01/13/2003",  "32/01/2003", "2003/03/01",
                         "1/3/03",      "01-03-2003",  "abc",        "",
                         "01/03/2003x", "001/03/2003", "2003-02-30"};
    for (const char* text : bad) EXPECT_FALSE(Date::parse(text).has_value()) << text;
}

TEST(DateText, Weekdays) {
    struct Case {
        int y, m, d;
        int weekday;  // 1 = Sunday
    };
    // Serial 0 is a Saturday (7) and serial -1 must give Friday (6), so the remainder by 7 has to
    // hold below zero too. 1 January 2000 is 36526 = 7 × 5218, hence a Saturday again.
    const Case cases[] = {
        {1899, 12, 30, 7}, {1899, 12, 29, 6}, {2000, 1, 1, 7},
        {2000, 1, 2, 1},   {2003, 3, 3, 2},   {2003, 12, 31, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(Date::fromYMD(c.y, c.m, c.d).weekday(), c.weekday);
}

}  // namespace
