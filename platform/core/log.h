#pragma once
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log: standard error, one line a message.
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) {
    Log(LogLevel::Info, m);
}
inline void LogWarning(std::string_view m) {
    Log(LogLevel::Warning, m);
}
inline void LogError(std::string_view m) {
    Log(LogLevel::Error, m);
}
/// Silences info lines (headless demos and tests keep warnings and errors).
void SetLogQuiet(bool quiet);

}  // namespace engine
