/*
 * Checks, through a table of inputs and expected results, that Quoted puts text in single quotes,
 * turns control characters, line separators and ill-formed bytes into question marks, and shortens
 * text of over 120 characters to its first and last 60.
 */
#include "app/quoted_text.h"

#include <gtest/gtest.h>

TEST(QuotedText, KeepsAnEchoOnOneShortLine) {
    const std::string sixty(60, 'a'), tail(60, 'z');
    std::string accents;
    for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";  // é, two bytes each
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A two-byte C1 control gives one '?', while \xFF and the lone \xC3 give one each; the literal
    // is split there because "\xC3b" would read as a single escape. The limit counts characters:
    // the 200 accents keep 60 at each end, which is 120 bytes.
    const Case cases[] = {
        {"plain", "shots/a.png", "'shots/a.png'"},
        {"empty", "", "''"},
        {"line breaks and tabs", "a\nb\r\tc", "'a?b??c'"},
        {"delete and a C1 next line", "x\x7fy\xC2\x85z", "'x?y?z'"},
        {"line and paragraph separators", "p\xE2\x80\xA8q\xE2\x80\xA9r", "'p?q?r'"},
        {"ill-formed bytes", "a\xFF\xC3" "b", "'a??b'"},
        {"other characters stay", "\xED\x95\x9C\xEA\xB8\x80 \xE2\x9C\x93 \xEF\xBF\xBD",
         "'\xED\x95\x9C\xEA\xB8\x80 \xE2\x9C\x93 \xEF\xBF\xBD'"},
        {"120 characters are whole", sixty + tail, "'" + sixty + tail + "'"},
        {"121 lose their middle", sixty + "m" + tail, "'" + sixty + "..." + tail + "'"},
        {"a long flag", "--" + std::string(100000, 'x'),
         "'--" + std::string(58, 'x') + "..." + std::string(60, 'x') + "'"},
        {"a cut between characters", accents,
         "'" + accents.substr(0, 120) + "..." + accents.substr(accents.size() - 120) + "'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.shown) << c.name;
}
