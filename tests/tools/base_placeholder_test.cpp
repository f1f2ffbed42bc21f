/*
 * Checks the two string functions behind feed addresses: one swaps each exact {{BASE}} marker in a
 * text for a base address, the other builds that address from a port.
 */
#include "tools/content_server/base_placeholder.h"

#include <gtest/gtest.h>

using content_server::ContentBaseAddress;
using content_server::SubstituteBase;

TEST(BasePlaceholder, FillsInEveryPlaceholderAndNothingElse) {
    const std::string base = "http://127.0.0.1:8089/cdn/html5-common/";
    struct Case {
        const char* stored;
        std::string served;
    };
    // A marker short of a brace or in lower case must come back unchanged. In {{{BASE}}} the match
    // starts at the second brace, leaving one on either side.
    const Case cases[] = {
        {"", ""},
        {"{\"games\": []}", "{\"games\": []}"},
        {"{{BASE}}", base},
        {"\"{{BASE}}ourgames/a.png\"", "\"" + base + "ourgames/a.png\""},
        {"{{BASE}}a {{BASE}}b", base + "a " + base + "b"},
        {"{{BASE}}{{BASE}}", base + base},
        {"{{BASE} {BASE}} {{base}}", "{{BASE} {BASE}} {{base}}"},
        {"{{{BASE}}}", "{" + base + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(SubstituteBase(c.stored, base), c.served);
    }
}

TEST(BasePlaceholder, BaseAddressNamesTheLoopbackPortAndTheFeedFolder) {
    EXPECT_EQ(ContentBaseAddress(8089), "http://127.0.0.1:8089/cdn/html5-common/");
    EXPECT_EQ(ContentBaseAddress(54321), "http://127.0.0.1:54321/cdn/html5-common/");
}
