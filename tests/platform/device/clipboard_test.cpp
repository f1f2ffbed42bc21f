#include "platform/device/internal/sdl_clipboard.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

using engine::Clipboard;
using engine::RecordingClipboard;

TEST(Clipboard, KeepsOnlyPlainText) {
    struct Case {
        std::string given;
        std::string kept;
    };
    const Case cases[] = {
        {"I scored 27!\nhttps://example.test/p", "I scored 27!\nhttps://example.test/p"},
        {"tab\tstays", "tab\tstays"},
        {"점수 27점！", "점수 27점！"},
        {"\x1b[31mred\x1b[0m", "[31mred[0m"},                  // no terminal escapes
        {std::string("nul\0cut", 7), "nulcut"},                // nothing to end the text early
        {"bell\a del\x7f c1\xc2\x9b", "bell del c1"},          // C0, DEL and C1 controls
        {"broken \xe2\x82 byte", "broken \xef\xbf\xbd byte"},  // ill-formed UTF-8 becomes U+FFFD
        {"carriage\r\nreturn", "carriage\nreturn"},
    };
    for (const Case& c : cases) EXPECT_EQ(Clipboard::PlainText(c.given), c.kept) << c.given;
}

TEST(Clipboard, ARunWithoutAWindowRecordsWhatWasCopied) {
    test_support::TestEngine engine;
    Clipboard& clipboard = engine->clipboard();
    EXPECT_NE(dynamic_cast<RecordingClipboard*>(&clipboard), nullptr);
    EXPECT_FALSE(clipboard.lastText());
    EXPECT_TRUE(clipboard.SetText("first"));
    EXPECT_TRUE(clipboard.SetText("second\x1b"));
    EXPECT_EQ(clipboard.lastText(), "second");
}

TEST(Clipboard, ASystemThatRefusesKeepsNothing) {
    // No window system was started, so the system clipboard cannot take the text.
    engine::SdlClipboard clipboard;
    EXPECT_FALSE(clipboard.SetText("lost"));
    EXPECT_FALSE(clipboard.lastText());
}
