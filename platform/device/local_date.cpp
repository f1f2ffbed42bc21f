/*
 * Builds calendar days from strict text or from the device's clock. Both paths number weekdays
 * from Sunday as 0, matching the enum, so the value converts by a plain cast.
 */
#include "platform/device/local_date.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

// Has no overflow check; the callers pass at most four characters.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<LocalDate> ParseLocalDate(std::string_view text) {
    // The fixed length makes every substr below stay in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = Digits(text.substr(8, 2));
    if (!year || !month || !day || *year < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // Refuses days such as 2023-02-29 and must come before the weekday is worked out from the
    // date.
    if (!date.ok()) return std::nullopt;
    const std::chrono::weekday weekday{std::chrono::sys_days(date)};
    return LocalDate{*year, *month, *day, Weekday(weekday.c_encoding())};
}

LocalDate SystemLocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, Weekday(local.tm_wday)};
}

}  // namespace engine
