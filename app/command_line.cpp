/*
 * Turns the argument list into LaunchOptions, driven by one table with a row per flag. The parser
 * finds the row, cuts out the value and passes it to the row's reader, which stores it or returns
 * the words that complete the error message. Checks that span several flags wait until the whole
 * list is read, so the order of flags does not matter. The usage text is built from the same
 * table, so a new row is parsed and listed without further code.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>

#include "app/quoted_text.h"
#include "platform/core/parse_number.h"
#include "platform/device/local_date.h"
#include "platform/net/web_address.h"

namespace {

// The value readers return what the flag needs when the value is bad, and nothing when they took it.

template <bool LaunchOptions::*field>
std::string Switch(std::string_view, LaunchOptions& o) {
    // The member is a template argument, so each switch gets its own function and a table row can
    // name it directly. The text goes unused: the parser has already refused a value given to a
    // switch.
    o.*field = true;
    return {};
}

// Zero parses but is refused: a launch of 0 frames would count as finished before its first one.
// On a bad value `out` keeps what it had.
template <class T>
std::string ReadPositive(std::string_view text, std::optional<T>& out) {
    const std::optional<T> number = engine::ParseNumber<T>(text);
    if (!number || *number <= 0) return "a positive whole number";
    out = number;
    return {};
}

// Zero is a valid seed; the optional tells it apart from no seed at all.
std::string ReadSeed(std::string_view text, std::optional<uint64_t>& out) {
    out = engine::ParseNumber<uint64_t>(text);
    return out ? "" : "a whole number of zero or more";
}

// `least` is the smallest value taken; `range` says the bounds in round numbers ("between 0 and 1").
std::string ReadSeconds(std::string_view text, double least, double most, std::string_view range,
                        std::optional<double>& out) {
    const std::optional<double> seconds = engine::ParseNumber<double>(text);
    // Both bounds are themselves taken: with the limits of --ad-delay, 0 and 60 pass and 60.5 does
    // not.
    if (!seconds || *seconds < least || *seconds > most) return "seconds " + std::string(range);
    out = seconds;
    return {};
}

std::string ReadText(std::string_view text, std::string& out, std::string_view need) {
    // An empty text, as from "--record=", has to be refused because the application reads an empty
    // string as an option that was not given.
    if (text.empty()) return std::string(need);
    out = text;
    return {};
}

std::string ReadPngFile(std::string_view text, std::string& out) {
    // The length test refuses a bare ".png", four characters with no name before them. The ending
    // is matched by case, so "a.PNG" is refused too.
    if (text.size() < 5 || !text.ends_with(".png")) return "a file name ending in .png";
    out = text;
    return {};
}

// Tags are compared exactly, so "zh-tw" is not taken. Their order here is the order in the usage
// text and in the error.
constexpr std::array<std::string_view, 5> kLanguageTags = {"en", "ko", "ja", "zh-TW", "zh-CN"};

std::string KnownLanguages() {
    std::string list;
    for (std::string_view tag : kLanguageTags) list += (list.empty() ? "" : ", ") + std::string(tag);
    return list;
}

std::string ReadLanguage(std::string_view text, std::string& out) {
    if (std::find(kLanguageTags.begin(), kLanguageTags.end(), text) == kLanguageTags.end())
        return "one of " + KnownLanguages();
    out = text;
    return {};
}

std::string ReadServerAddress(std::string_view text, std::string& out) {
    // No closing slash is supplied here, unlike for the leaderboard address: one ending in
    // /cdn/html5-common is refused.
    if (!engine::IsWebAddress(text) || !text.ends_with("/cdn/html5-common/"))
        return "an http or https address ending in /cdn/html5-common/";
    out = text;
    return {};
}

// The address the service prints ("http://127.0.0.1:PORT/"), its closing "/" optional.
std::string ReadLeaderboardAddress(std::string_view text, std::string& out) {
    // With a query or fragment in the address, the slash appended below would land in that part
    // and not at the end of the path.
    if (!engine::IsWebAddress(text) || text.find_first_of("?#") != std::string_view::npos)
        return "an http or https address without a query";
    out = text;
    if (!out.ends_with('/')) out += '/';
    return {};
}

std::string ReadDate(std::string_view text, std::string& out) {
    // The parsed day is dropped and the text kept; the set-up parses it again and relies on this
    // check having passed.
    if (!engine::ParseLocalDate(text)) return "a day as YYYY-MM-DD";
    out = text;
    return {};
}

// An empty second column marks a switch, which takes no value. Rows appear in the usage text in
// this order, and names must be unique because the lookup stops at the first match.
const Flag kFlags[] = {
    {"--headless", "", "no window and no audio device; renders into an off-screen surface",
     Switch<&LaunchOptions::headless>},
    {"--no-render", "", "headless without drawing at all (simulation only)",
     [](std::string_view, LaunchOptions& o) {
         // Setting headless as well lets every test of that option cover this mode: no audio
         // device, a quiet log and the demand for an end.
         o.noRender = o.headless = true;
         return std::string();
     }},
    {"--autoplay", "", "a built-in bot presses START and taps like a good player",
     Switch<&LaunchOptions::autoplay>},
    {"--frames", "N", "stop after N frames",
     [](std::string_view v, LaunchOptions& o) { return ReadPositive(v, o.frames); }},
    {"--runs", "N", "stop after N game overs of the bot (needs --autoplay)",
     [](std::string_view v, LaunchOptions& o) { return ReadPositive(v, o.runs); }},
    {"--seed", "N", "seed the shared random generator, so a run is reproducible",
     [](std::string_view v, LaunchOptions& o) { return ReadSeed(v, o.seed); }},
    {"--fixed-dt", "S", "every frame advances the clocks by exactly S seconds (no frame pacing)",
     [](std::string_view v, LaunchOptions& o) {
         // The least step stands just above zero, since a step of zero would never advance the
         // clocks.
         return ReadSeconds(v, 1e-6, 1, "between 0 and 1", o.fixedDt);
     }},
    {"--data-dir", "DIR", "the persistent data folder (default: the per-user data folder)",
     [](std::string_view v, LaunchOptions& o) { return ReadText(v, o.dataDir, "a folder"); }},
    {"--screenshot", "FILE.png", "write the last frame as a PNG",
     [](std::string_view v, LaunchOptions& o) { return ReadPngFile(v, o.screenshot); }},
    {"--summary", "", "print one JSON line of what happened at exit", Switch<&LaunchOptions::summary>},
    {"--frame-log", "FILE", "write one line per frame: its number, the game's state, its work in ms",
     [](std::string_view v, LaunchOptions& o) { return ReadText(v, o.frameLog, "a file name"); }},
    {"--record", "FILE", "write the runs of the session that end to FILE, as a replay",
     [](std::string_view v, LaunchOptions& o) { return ReadText(v, o.record, "a file name"); }},
    {"--replay", "FILE", "play the runs of a replay and check they end as recorded (exit 3 if not)",
     [](std::string_view v, LaunchOptions& o) { return ReadText(v, o.replay, "a file name"); }},
    {"--language", "TAG", "use this language instead of the system's",
     [](std::string_view v, LaunchOptions& o) { return ReadLanguage(v, o.language); }},
    {"--ads-no-fill", "", "the ad network has no advertisement to give (the offline path)",
     Switch<&LaunchOptions::adsNoFill>},
    {"--ad-delay", "S", "seconds the ad network takes to load an interstitial (default 0.5)",
     [](std::string_view v, LaunchOptions& o) {
         return ReadSeconds(v, 0, 60, "between 0 and 60", o.adDelay);
     }},
    {"--offline", "", "signing in to the game services fails (no leaderboard)",
     Switch<&LaunchOptions::signInFails>},
    {"--content-server", "URL", "the content server's base address (default: the build's)",
     [](std::string_view v, LaunchOptions& o) { return ReadServerAddress(v, o.contentServer); }},
    {"--leaderboard-server", "URL", "the leaderboard service's base address (default: the build's, if any)",
     [](std::string_view v, LaunchOptions& o) { return ReadLeaderboardAddress(v, o.leaderboardServer); }},
    {"--date", "YYYY-MM-DD", "the day the device's clock shows (the more-games badge's Fridays)",
     [](std::string_view v, LaunchOptions& o) { return ReadDate(v, o.date); }},
    {"--credits", "", "print the libraries and fonts the game is made with, and their licences, and exit",
     Switch<&LaunchOptions::credits>},
    {"--help", "", "print this text and exit (also -h)", Switch<&LaunchOptions::help>},
};

// Matches whole names only, without abbreviations. The result points into the static table, so it
// stays valid and can serve as the flag's identity.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : kFlags)
        if (flag.name == name) return &flag;
    return nullptr;
}

// Flags that each parse but make no sense together; empty when the options hang together.
std::string CombinationProblem(const LaunchOptions& o) {
    if (o.runs && !o.autoplay) return "--runs counts the bot's game overs: add --autoplay";
    if (!o.replay.empty()) {
        if (o.autoplay) return "--replay plays the recorded inputs, not the bot's: leave out --autoplay";
        // Tests whether the options are present, not their values, so "--seed 0" is refused here
        // as well.
        if (o.seed || o.fixedDt)
            return "--replay plays each run with its own seed and step: leave out --seed and --fixed-dt";
        if (!o.record.empty()) return "--replay's runs are recorded already: leave out --record";
    }
    // A window can be closed by hand, but a headless launch needs a limit of its own. Testing
    // --runs alone is enough, as the first check has already tied it to --autoplay.
    if (o.headless && !o.frames && !o.runs && o.replay.empty())
        return std::string(o.noRender ? "--no-render" : "--headless") +
               " would never end: add --frames N, --autoplay --runs N or --replay FILE";
    if (o.noRender && !o.screenshot.empty())
        return "--screenshot needs a drawn frame, and --no-render draws none";
    return {};
}

}  // namespace

std::span<const Flag> Flags() {
    return kFlags;
}

std::span<const std::string_view> LanguageTags() {
    return kLanguageTags;
}

std::string UsageText() {
    size_t width = 0;
    // The 1 is the space between name and value. "--leaderboard-server URL" is the longest at 20 +
    // 1 + 3 = 24, so "--seed N" is padded from 8 to 24 characters and each meaning starts after 2
    // + 24 + 2 = 28.
    for (const Flag& flag : kFlags) width = std::max(width, flag.name.size() + 1 + flag.valueName.size());
    std::string text = "usage: pello [FLAG]...\n";
    for (const Flag& flag : kFlags) {
        std::string written =
            std::string(flag.name) + (flag.valueName.empty() ? "" : " ") + std::string(flag.valueName);
        written.resize(width, ' ');
        text += "  " + written + "  " + std::string(flag.meaning) + "\n";
    }
    text += "A headless run needs --frames or --runs to end.\n";
    text += "A value may also follow an '=' (--frames=600); only that way can it start with \"--\".\n";
    text += "TAG is one of " + KnownLanguages() + ".\n";
    return text;
}

// `args` must not include the program's name, as its first element is already read as a flag.
// Parsing stops at the first problem, with `error` set and the options read so far dropped.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    std::vector<const Flag*> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i] == "-h" ? "--help" : std::string_view(args[i]);
        // Splits at the first '=' only, so "--record=a=b" gives the value "a=b". An argument
        // without the leading "--" stays whole and is reported that way.
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const Flag* flag = FindFlag(name);
        if (!flag) {
            error = "unknown option " + Quoted(name) + " (try --help)";
            return std::nullopt;
        }
        // Compares table rows, not spellings, so "-h --help" and "--seed 1 --seed=2" both count as
        // repeats.
        if (std::find(given.begin(), given.end(), flag) != given.end()) {
            error = std::string(name) + " given twice";
            return std::nullopt;
        }
        given.push_back(flag);

        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            // Even an empty value is refused for a switch: "--headless=" fails.
            if (flag->valueName.empty()) {
                error = std::string(name) + " takes no value";
                return std::nullopt;
            }
        } else if (!flag->valueName.empty()) {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            // Advancing `i` keeps the loop from reading the value as the next flag. A value with a
            // single dash, such as "-5", goes on to the reader to judge.
            value = args[++i];
            // A forgotten value must not swallow the next flag.
            if (value.starts_with("--")) {
                error = std::string(name) + " needs a value before " + Quoted(value) + " (write " +
                        std::string(name) + "=VALUE for a value that starts with --)";
                return std::nullopt;
            }
        }
        if (std::string need = flag->read(value, o); !need.empty()) {
            error = std::string(name) + " needs " + need + ", not " + Quoted(value);
            return std::nullopt;
        }
    }
    // Skips the combination check, so "--headless --help" shows the help instead of complaining
    // that the run would never end. The flags beside it must still parse.
    if (o.help || o.credits) return o;
    error = CombinationProblem(o);
    if (!error.empty()) return std::nullopt;
    return o;
}
