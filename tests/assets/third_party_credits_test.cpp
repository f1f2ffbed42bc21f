/*
 * Checks the credits for third-party libraries and fonts. Two tests feed hand-made entries to the
 * helpers that shorten a credit for display, PrimaryLicenceNames and FirstHolder. The last walks
 * the real list built into the program and checks that its entries have what those helpers and a
 * reader need.
 */
#include "assets/third_party_credits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(ThirdPartyCredits, NameEachPrimaryLicenceOnceAsReadersKnowIt) {
    // The "~ODFG" suffix is dropped and case is ignored when comparing, so the four primary
    // entries shrink to two names, with "Zlib" keeping its first spelling. GPL-2+ is left out
    // because it is not primary.
    const ThirdPartyLicence licences[] = {
        {"BSD-3-clause~ODFG", "a", true}, {"Zlib", "b", true},    {"zlib", "c", true},
        {"BSD-3-clause", "d", true},      {"GPL-2+", "e", false},
    };
    const ThirdPartyCredit credit{"lib", "libpkg", "1.0", "", licences};
    EXPECT_EQ(PrimaryLicenceNames(credit), "BSD-3-clause, Zlib");
}

TEST(ThirdPartyCredits, TheFirstHolderLeavesItsOwnCopyrightMarkOut) {
    const struct {
        const char* copyright;
        const char* holder;
    } cases[] = {
        {"1997-2023 Sam Lantinga\n2012 Raspberry Pi Foundation", "1997-2023 Sam Lantinga"},
        {"Copyright (c) 2003 by Bitstream, Inc.", "2003 by Bitstream, Inc."},
        {"  © 2010 Google", "2010 Google"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstHolder({"lib", "libpkg", "", c.copyright, {}}), c.holder) << c.copyright;
}

// What the build gathered from this machine's packages: every library the game uses, linked or loaded when
// first needed, and every font it draws with, each with a licence of its own and that licence's text.
TEST(ThirdPartyCredits, ListEveryLibraryAndFontOfTheBuildWithItsLicence) {
    std::vector<std::string> names;
    for (const ThirdPartyCredit& credit : ThirdPartyCredits()) {
        names.emplace_back(credit.name);
        // Must stop the test on failure, since front() below is undefined on an empty list.
        ASSERT_FALSE(credit.licences.empty()) << credit.name;
        EXPECT_TRUE(credit.licences.front().primary) << credit.name << ": its own licence comes first";
        // The text may sit on any primary licence, not necessarily the first.
        EXPECT_TRUE(std::any_of(credit.licences.begin(), credit.licences.end(),
                                [](const ThirdPartyLicence& l) { return l.primary && !l.text.empty(); }))
            << credit.name << " has its licence's text";
        EXPECT_FALSE(PrimaryLicenceNames(credit).empty()) << credit.name;
    }
    // A minimum, not the full list: further names in the build pass, a missing one fails.
    for (const char* linked :
         {"SDL2", "SDL2_ttf", "SDL2_image", "Box2D", "FreeType", "HarfBuzz", "libpng", "libjpeg-turbo",
          "zlib", "OpenSSL", "nlohmann-json", "DejaVu fonts", "Noto CJK fonts"})
        EXPECT_NE(std::find(names.begin(), names.end(), linked), names.end()) << linked;
}
