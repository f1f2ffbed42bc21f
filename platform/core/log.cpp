/*
 * Drops info lines while a process-wide quiet flag is set and writes other messages to standard
 * error with their level in brackets.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine {

namespace {
bool g_quiet = false;
}

void SetLogQuiet(bool quiet) {
    g_quiet = quiet;
}

void Log(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && g_quiet) return;
    // Indexed by the level's numeric value, so the order must follow LogLevel.
    static constexpr const char* kPrefix[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kPrefix[int(level)], int(message.size()), message.data());
}

}  // namespace engine
