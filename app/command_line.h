#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    std::string frameLog;
    /// Where the runs of the session that end are written as a replay; none when empty.
    std::string record;
    /// A replay whose runs the session plays and checks instead of the player's; none when empty.
    std::string replay;
    std::string language;
    bool adsNoFill = false;
    std::optional<double> adDelay;
    bool signInFails = false;
    /// The content server's base address for this launch; the build's when empty.
    std::string contentServer;
    /// The leaderboard service's base address for this launch, ending in "/"; the build's when empty.
    std::string leaderboardServer;
    /// The day the device's clock reports, "YYYY-MM-DD"; the real one when empty.
    std::string date;
    bool credits = false;
    bool help = false;
    bool operator==(const LaunchOptions&) const = default;
};

/// One flag of the command line. The parser, the usage text and the README's table all follow the
/// one list of them, Flags().
struct Flag {
    std::string_view name;       // "--frames"
    std::string_view valueName;  // what the value is called in the usage text ("N"); empty for a switch
    std::string_view meaning;
    /// Stores the value in the options; when the value is bad, returns what the flag needs instead
    /// ("a positive whole number"). A switch is given an empty value.
    std::string (*read)(std::string_view value, LaunchOptions& options);
};

std::span<const Flag> Flags();

/// The tags --language takes, in the order of the columns of the game's text table.
std::span<const std::string_view> LanguageTags();

/// Parses the arguments; on a bad flag, value or combination returns nothing and sets a one-line
/// `error`. A value is the next argument, or follows an '=' in the same one (`--frames=600`); only
/// the '=' form can give a value that starts with "--".
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
/// The usage text printed by --help.
std::string UsageText();
