#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A day of the calendar as the device's clock shows it.
struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    Weekday weekday = Weekday::Thursday;
    bool operator==(const LocalDate&) const = default;
};

/// Reads exactly "YYYY-MM-DD" (years 0001..9999, a day that exists in its month) and works out the
/// weekday. Nullopt for anything else: other lengths or separators, signs, spaces, 2023-02-29.
std::optional<LocalDate> ParseLocalDate(std::string_view text);

/// Today in the device's time zone.
LocalDate SystemLocalDate();

}  // namespace engine
