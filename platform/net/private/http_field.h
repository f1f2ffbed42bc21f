#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

/// Whether two field names are the same, as HTTP compares them (without regard to case).
inline bool SameFieldName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// Whether a "Name: value" field is one of `name`.
inline bool NamesField(std::string_view field, std::string_view name) {
    return field.size() > name.size() && field[name.size()] == ':' &&
           SameFieldName(field.substr(0, name.size()), name);
}

}  // namespace engine
