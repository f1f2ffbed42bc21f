/*
 * Checks ParseLocalDate against a table of exact dates and a table of near misses, then compares
 * SystemLocalDate with the C library's local time. Refused text gives an empty optional, so both
 * tables compare the result directly.
 */
#include "platform/device/local_date.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::LocalDate;
using engine::ParseLocalDate;
using engine::Weekday;

// The rows reach both ends of the four-digit years. 2000 has a leap day because it divides by 400,
// while 1900 in the refusals below does not.
TEST(LocalDate, ParsesStrictDatesWithTheirWeekday) {
    struct Case {
        const char* text;
        LocalDate date;
    } cases[] = {
        {"2024-03-15", {2024, 3, 15, Weekday::Friday}},  {"2024-02-29", {2024, 2, 29, Weekday::Thursday}},
        {"2000-02-29", {2000, 2, 29, Weekday::Tuesday}}, {"1970-01-01", {1970, 1, 1, Weekday::Thursday}},
        {"0001-01-01", {1, 1, 1, Weekday::Monday}},      {"9999-12-31", {9999, 12, 31, Weekday::Friday}},
        {"2023-12-31", {2023, 12, 31, Weekday::Sunday}}, {"2026-01-03", {2026, 1, 3, Weekday::Saturday}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLocalDate(c.text), c.date) << c.text;
}

TEST(LocalDate, RefusesAnythingElse) {
    for (const char* text : {"",           "2024-3-15",   "2024-03-5",   "24-03-15",
                             "2024/03/15", "2024-03-15 ", " 2024-03-15", "2024-03-15T00:00",
                             "+024-03-15", "2024-+3-15",  "2024-00-10",  "2024-13-01",
                             "2024-01-00", "2024-01-32",  "2023-02-29",  "1900-02-29",
                             "2024-04-31", "0000-01-01",  "abcd-ef-gh",  "20240315",
                             "2024-03-1\0"}) {
        EXPECT_EQ(ParseLocalDate(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(LocalDate, TheSystemDateIsTodaysLocalDate) {
    const LocalDate today = engine::SystemLocalDate();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The two clocks are read one after the other, so midnight can fall between them. The later
    // reading is then in the first minute of the day, which is skipped.
    if (local.tm_hour == 0 && local.tm_min == 0) GTEST_SKIP() << "too close to midnight to compare";
    EXPECT_EQ(today.year, local.tm_year + 1900);
    EXPECT_EQ(today.month, local.tm_mon + 1);
    EXPECT_EQ(today.day, local.tm_mday);
    // The weekday agrees with the calendar rule the parser uses.
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
    EXPECT_EQ(ParseLocalDate(text), today);
}
