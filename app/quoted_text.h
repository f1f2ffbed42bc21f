#pragma once
#include <string>
#include <string_view>

/// What the user gave (an argument, a path) as it is echoed inside a one-line message: in single
/// quotes, every control character, line or paragraph separator and ill-formed UTF-8 byte shown as '?',
/// and a text of more than 120 characters cut to its first and last 60 with "..." between.
std::string Quoted(std::string_view text);
