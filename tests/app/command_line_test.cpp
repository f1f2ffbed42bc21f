#include "app/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto o = ParseCommandLine(
        {"--headless", "--frames",   "600",      "--seed",       "7",          "--fixed-dt",
         "0.016667",   "--data-dir", "/tmp/d",   "--screenshot", "/tmp/s.png", "--summary",
         "--autoplay", "--runs",     "3",        "--language",   "ko",         "--ads-no-fill",
         "--ad-delay", "0",          "--offline"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->summary && o->autoplay && o->adsNoFill && o->signInFails);
    EXPECT_EQ(*o->frames, 600);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_DOUBLE_EQ(*o->fixedDt, 0.016667);
    EXPECT_EQ(*o->runs, 3);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->screenshot, "/tmp/s.png");
    EXPECT_EQ(o->language, "ko");
    EXPECT_DOUBLE_EQ(*o->adDelay, 0);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "12x"},
        {"--frames", "-3"},
        {"--seed", "-1"},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "2"},
        {"--fixed-dt", "nan"},
        {"--runs", "0"},
        {"--screenshot", "shot.bmp"},
        {"--data-dir", ""},
        {"--ad-delay", "-1"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
        EXPECT_EQ(error.find('\n'), std::string::npos) << args[0];
    }
}
