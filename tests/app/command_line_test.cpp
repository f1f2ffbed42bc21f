/*
 * Checks how the argument list becomes LaunchOptions: ParseCommandLine gives back either the
 * options or nothing, with the reason in error. Tables of accepted and refused command lines cover
 * single values as well as flags that need or exclude each other. The usage text and the README
 * table are compared with Flags(), so a flag added there has to appear in both. The last test ties
 * the order of LanguageTags() to the column numbers that LanguageText returns.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/language_text.h"
#include "platform/core/resources.h"
#include "platform/device/system_language.h"

using Args = std::vector<std::string>;

// Many flags share one command line here, which also shows that they do not disturb each other.
// --runs is accepted only because --autoplay is present, and --headless only because something
// ends the session.
TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto o = ParseCommandLine(
        {"--headless", "--frames",   "600",       "--seed",       "7",          "--fixed-dt",
         "0.016667",   "--data-dir", "/tmp/d",    "--screenshot", "/tmp/s.png", "--summary",
         "--autoplay", "--runs",     "3",         "--language",   "ko",         "--ads-no-fill",
         "--ad-delay", "0",          "--offline", "--frame-log",  "/tmp/f.log"},
        error);
    ASSERT_TRUE(o) << error;
    // signInFails has no flag of its own name in the list; --offline is what sets it.
    EXPECT_TRUE(o->headless && o->summary && o->autoplay && o->adsNoFill && o->signInFails);
    EXPECT_EQ(*o->frames, 600);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_DOUBLE_EQ(*o->fixedDt, 0.016667);
    EXPECT_EQ(*o->runs, 3);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->screenshot, "/tmp/s.png");
    EXPECT_EQ(o->frameLog, "/tmp/f.log");
    EXPECT_EQ(o->language, "ko");
    // The numbers are optionals, so a given zero differs from a flag left out: a delay of 0 must
    // come back as a value that is present.
    EXPECT_DOUBLE_EQ(*o->adDelay, 0);
}

TEST(CommandLine, AValueMayFollowAnEqualsSign) {
    // --autoplay goes with each pair because --runs is refused without it; the other flags do not
    // mind it.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"--frames", "600"},     {"--runs", "2"},          {"--seed", "0"},
        {"--fixed-dt", "0.02"},  {"--data-dir", "/tmp/d"}, {"--screenshot", "a.png"},
        {"--language", "zh-TW"}, {"--ad-delay", "1.5"},    {"--frame-log", "f.log"},
    };
    for (const auto& [flag, value] : values) {
        std::string error;
        auto apart = ParseCommandLine({"--autoplay", flag, value}, error);
        ASSERT_TRUE(apart) << flag << ": " << error;
        auto joined = ParseCommandLine({"--autoplay", std::string(flag).append("=").append(value)}, error);
        ASSERT_TRUE(joined) << flag << ": " << error;
        // Whole option sets are compared, so a spelling that also changed some other field would
        // fail too.
        EXPECT_EQ(*apart, *joined) << flag;
    }
}

// These two flags cannot join the long command line above: --replay excludes --autoplay, --seed,
// --fixed-dt and --record. Between them the two calls cover both spellings, a separate value and
// one after an equals sign.
TEST(CommandLine, ReadsTheReplayFlags) {
    std::string error;
    auto recording = ParseCommandLine({"--autoplay", "--record", "/tmp/r.replay"}, error);
    ASSERT_TRUE(recording) << error;
    EXPECT_EQ(recording->record, "/tmp/r.replay");
    auto replaying = ParseCommandLine({"--replay=/tmp/r.replay", "--summary"}, error);
    ASSERT_TRUE(replaying) << error;
    EXPECT_EQ(replaying->replay, "/tmp/r.replay");
}

TEST(CommandLine, AcceptsWhatHangsTogether) {
    // The check is a plain function pointer, so the lambdas in the table cannot capture anything
    // and must judge by the options alone.
    struct Case {
        Args args;
        bool (*holds)(const LaunchOptions&);
    };
    // An equals sign is the way to give a value that begins with two dashes: --data-dir=--odd is a
    // folder, while the same text after a space would be taken for the next flag. The largest
    // 64-bit values must pass unharmed, signed for --frames and unsigned for --seed. --no-render
    // implies headless. A leaderboard address without its closing slash gets one, so .../pello is
    // kept as .../pello/.
    const std::vector<Case> cases = {
        {{"--data-dir=--odd"}, [](const LaunchOptions& o) { return o.dataDir == "--odd"; }},
        {{"--screenshot=-a.png"}, [](const LaunchOptions& o) { return o.screenshot == "-a.png"; }},
        {{"--headless", "--frames", "1"},
         [](const LaunchOptions& o) { return o.headless && *o.frames == 1; }},
        {{"--no-render", "--autoplay", "--runs", "1"},
         [](const LaunchOptions& o) { return o.headless && o.noRender && *o.runs == 1; }},
        {{"--headless", "--no-render", "--frames", "1"}, [](const LaunchOptions& o) { return o.noRender; }},
        {{"--frames", "9223372036854775807"}, [](const LaunchOptions& o) { return *o.frames == INT64_MAX; }},
        {{"--seed", "18446744073709551615"}, [](const LaunchOptions& o) { return *o.seed == UINT64_MAX; }},
        {{"--fixed-dt", "1e-2"}, [](const LaunchOptions& o) { return *o.fixedDt == 0.01; }},
        // The service's address as it prints it, or without its closing slash.
        {{"--leaderboard-server", "http://127.0.0.1:4000/"},
         [](const LaunchOptions& o) { return o.leaderboardServer == "http://127.0.0.1:4000/"; }},
        {{"--leaderboard-server", "https://scores.example/pello"},
         [](const LaunchOptions& o) { return o.leaderboardServer == "https://scores.example/pello/"; }},
        // A replay ends by itself, headless too.
        {{"--no-render", "--replay", "r.replay"},
         [](const LaunchOptions& o) { return o.noRender && o.replay == "r.replay" && !o.frames; }},
        // --help answers whatever else is asked, even what would not run.
        {{"--headless", "--help"}, [](const LaunchOptions& o) { return o.help; }},
        {{"-h"}, [](const LaunchOptions& o) { return o.help; }},
        {{"--headless", "--credits"}, [](const LaunchOptions& o) { return o.credits; }},
        {{}, [](const LaunchOptions& o) { return o == LaunchOptions{}; }},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = ParseCommandLine(c.args, error);
        ASSERT_TRUE(o) << ::testing::PrintToString(c.args) << ": " << error;
        EXPECT_TRUE(c.holds(*o)) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, RejectsBadInputWithOneLineThatSaysWhy) {
    // says is a piece of the expected message, not the whole, so a case can name just the part
    // that matters to it.
    struct Case {
        Args args;
        std::string says;
    };
    // The order counts here, since the messages list the languages in just this order.
    const std::string languages = "one of en, ko, ja, zh-TW, zh-CN";
    // Numbers are read strictly: spaces, a plus sign, hexadecimal and trailing letters are
    // refused, and 9223372036854775808 is one more than a signed 64-bit number holds. A value that
    // starts with two dashes counts as a forgotten value, but "-3" and "-" reach the number check.
    // The line break in "a\nb" is printed as a question mark to keep the message on one line. 2026
    // is not a leap year, so it has no 29 February. The last cases are well formed flag by flag
    // and fail only in combination.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a positive whole number, not '0'"},
        {{"--frames", "12x"}, "--frames needs a positive whole number"},
        {{"--frames", "-3"}, "--frames needs a positive whole number"},
        {{"--frames", " 5"}, "--frames needs a positive whole number"},
        {{"--frames", "5 "}, "--frames needs a positive whole number"},
        {{"--frames", "+5"}, "--frames needs a positive whole number"},
        {{"--frames", "0x10"}, "--frames needs a positive whole number"},
        {{"--frames", "9223372036854775808"}, "--frames needs a positive whole number"},
        {{"--frames="}, "--frames needs a positive whole number, not ''"},
        {{"--seed", "-1"}, "--seed needs a whole number of zero or more"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds between 0 and 1"},
        {{"--fixed-dt", "2"}, "--fixed-dt needs seconds between 0 and 1"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "inf"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "0x1p-6"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", " 0.01"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", ".01"}, "--fixed-dt needs seconds"},
        {{"--ad-delay", "-1"}, "--ad-delay needs seconds between 0 and 60"},
        {{"--ad-delay", "61"}, "--ad-delay needs seconds between 0 and 60"},
        {{"--runs", "0"}, "--runs needs a positive whole number"},
        {{"--screenshot", "shot.bmp"}, "--screenshot needs a file name ending in .png"},
        {{"--screenshot", ".png"}, "--screenshot needs a file name ending in .png"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--language", "fr"}, "--language needs " + languages + ", not 'fr'"},
        {{"--language", ""}, "--language needs " + languages + ", not ''"},
        {{"--language", "EN"}, "--language needs " + languages},
        {{"--language", "a\nb"}, "not 'a?b'"},
        {{"--" + std::string(100000, 'x')}, "unknown option '--xxxx"},
        {{"--data-dir", "--" + std::string(100000, 'y')}, "needs a value before '--yyy"},
        // A forgotten value does not swallow the next flag.
        {{"--language", "--summary"}, "--language needs a value before '--summary'"},
        {{"--data-dir", "--headless", "--frames", "1"}, "--data-dir needs a value before '--headless'"},
        {{"--frames", "-"}, "--frames needs a positive whole number"},
        {{"--content-server", "ftp://127.0.0.1/cdn/html5-common/"},
         "--content-server needs an http or https"},
        {{"--content-server", "http://127.0.0.1:8089/"}, "ending in /cdn/html5-common/"},
        {{"--content-server", "http://a b/cdn/html5-common/"}, "--content-server needs"},
        {{"--leaderboard-server", "ftp://127.0.0.1/"}, "--leaderboard-server needs an http or https"},
        {{"--leaderboard-server", "http://127.0.0.1:4000/?to=x"}, "without a query"},
        {{"--leaderboard-server", ""}, "--leaderboard-server needs"},
        {{"--date", "2026-02-29"}, "--date needs a day as YYYY-MM-DD, not '2026-02-29'"},
        {{"--date", "26-12-25"}, "--date needs a day as YYYY-MM-DD"},
        {{"--frames", "1", "--frames", "2"}, "--frames given twice"},
        {{"--frames=1", "--frames", "1"}, "--frames given twice"},
        {{"--summary", "--summary"}, "--summary given twice"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--runs", "1"}, "--runs counts the bot's game overs: add --autoplay"},
        {{"--headless"}, "--headless would never end"},
        {{"--headless", "--autoplay"}, "--headless would never end"},
        {{"--no-render"}, "--no-render would never end"},
        {{"--no-render", "--frames", "5", "--screenshot", "a.png"}, "--screenshot needs a drawn frame"},
        {{"--replay", ""}, "--replay needs a file name"},
        {{"--replay", "r.replay", "--autoplay"}, "--replay plays the recorded inputs, not the bot's"},
        {{"--replay", "r.replay", "--seed", "3"}, "--replay plays each run with its own seed and step"},
        {{"--replay", "r.replay", "--fixed-dt", "0.01"},
         "--replay plays each run with its own seed and step"},
        {{"--replay", "r.replay", "--record", "s.replay"}, "--replay's runs are recorded already"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error)) << ::testing::PrintToString(c.args);
        EXPECT_NE(error.find(c.says), std::string::npos) << ::testing::PrintToString(c.args) << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The longest inputs here run past 100,000 characters, so an uncut echo would break this
        // limit at once.
        EXPECT_LT(error.size(), 300u) << "what the user typed is cut, not echoed whole";
    }
}

TEST(CommandLine, TheUsageTextShowsEveryFlagAndLanguage) {
    const std::string usage = UsageText();
    for (const Flag& flag : Flags()) {
        std::string written =
            std::string(flag.name) + (flag.valueName.empty() ? "" : " ") + std::string(flag.valueName);
        // The two spaces before and the one after mark off a whole entry. Without the closing
        // space, a flag missing from the text could still be found as the beginning of a longer
        // one.
        EXPECT_NE(usage.find("  " + written + " "), std::string::npos) << written;
    }
    EXPECT_NE(usage.find("en, ko, ja, zh-TW, zh-CN"), std::string::npos);
}

// The README's table of flags is for people; it must name the same flags, in the same order, with
// the same values as the parser.
TEST(CommandLine, TheReadmeTableMatchesTheFlags) {
    std::ifstream file(std::string(PELLO_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    // The line breaks on both sides make this match the heading itself and not a mention of it in
    // running text.
    const size_t start = readme.find("\n## Command line\n");
    ASSERT_NE(start, std::string::npos);
    // The search for the next heading begins one character further on, or it would find this
    // section's own heading again. If no heading follows, find gives npos, and substr then simply
    // takes the rest of the file.
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);

    std::vector<std::string> documented;
    std::istringstream lines(section);
    // A table row opens with a bar, a space and a backquote, so the flag starts at index 3 and
    // runs to the next backquote. For --summary that quote is at index 12, and 12 - 3 = 9
    // characters are kept.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("| `")) documented.push_back(line.substr(3, line.find('`', 3) - 3));
    std::vector<std::string> parsed;
    for (const Flag& flag : Flags())
        parsed.push_back(std::string(flag.name) + (flag.valueName.empty() ? "" : " ") +
                         std::string(flag.valueName));
    // Comparing the two vectors catches a missing flag, an extra one, a changed value name and a
    // changed order alike.
    EXPECT_EQ(documented, parsed);
}

TEST(CommandLine, LanguageTagsNameTheTextColumnsInOrder) {
    const engine::Resources noTexts;
    // The object is made once, before any override, and asked again for each tag, so GetLanguage
    // has to follow the current locale and not the one at construction. No texts are needed for
    // that.
    const LanguageText text(noTexts);
    const auto tags = LanguageTags();
    ASSERT_EQ(tags.size(), 5u);
    for (size_t column = 0; column < tags.size(); ++column) {
        engine::SetLocaleOverride(std::string(tags[column]));
        // The tag's index must equal the returned column: the first tag gives 0 and the fifth
        // gives 4.
        EXPECT_EQ(text.GetLanguage(), int(column)) << tags[column];
    }
    // The override outlives the test, so it is lifted here; otherwise later tests in this process
    // would still see the last tag.
    engine::SetLocaleOverride(std::nullopt);
}
