#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the command line asks of a launch.
struct LaunchOptions {
    bool headless = false;
    bool noRender = false;
    bool autoplay = false;
    bool summary = false;
    std::optional<int64_t> frames;
    std::optional<int> runs;
    std::optional<uint64_t> seed;
    std::optional<double> fixedDt;
    std::string dataDir;
    std::string screenshot;
    std::string language;
    bool adsNoFill = false;
    std::optional<double> adDelay;
    bool signInFails = false;
    /// The content server's base address for this launch; the build's when empty.
    std::string contentServer;
    /// The day the device's clock reports, "YYYY-MM-DD"; the real one when empty.
    std::string date;
    bool help = false;
};

/// Parses the arguments; on a bad flag or value returns nothing and sets a one-line `error`.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
/// The usage text printed by --help.
std::string UsageText();
