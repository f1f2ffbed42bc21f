#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/math.h"

/// Diagnostics of the game's own: compiled into debug builds only, silent in release builds.
class DebugLog {
public:
#ifdef PELLO_DEBUG_BUILD
    static constexpr bool isDebugBuild = true;
#else
    static constexpr bool isDebugBuild = false;
#endif
    static void Log(std::string_view message) {
        if constexpr (isDebugBuild) engine::LogInfo(message);
    }
    static void LogWarning(std::string_view message) {
        if constexpr (isDebugBuild) engine::LogWarning(message);
    }
    static void LogError(std::string_view message) {
        if constexpr (isDebugBuild) engine::LogError(message);
    }
    static void Assert(bool condition, std::string_view message = "assertion failed") {
        if constexpr (isDebugBuild)
            if (!condition) engine::LogError(message);
    }
    /// This platform has no debug overlay to draw on: lines and rays are written to the log instead.
    static void DrawLine(engine::Vector3 from, engine::Vector3 to) {
        if constexpr (isDebugBuild) engine::LogInfo("line " + Text(from) + " to " + Text(to));
    }
    static void DrawRay(engine::Vector3 from, engine::Vector3 direction) {
        if constexpr (isDebugBuild) engine::LogInfo("ray from " + Text(from) + " along " + Text(direction));
    }

private:
    static std::string Text(engine::Vector3 v) {
        char text[64];
        std::snprintf(text, sizeof text, "(%g, %g, %g)", v.x, v.y, v.z);
        return text;
    }
};
