#include "platform/native/alert_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "support/test_engine.h"

using engine::Key;
using test_support::TestEngine;

namespace {

struct AlertDialogTest : ::testing::Test {
    TestEngine engine;
    std::vector<std::string> answers;

    void SetUp() override { engine.EmptyScene(); }
    engine::AlertDialogs& alerts() { return engine->alerts(); }
    void Show(const std::string& negativeText) {
        alerts().Show({.title = "",
                       .message = "message",
                       .positiveText = negativeText.empty() ? "OK" : "Yes",
                       .negativeText = negativeText,
                       .onPositive = [this] { answers.push_back("positive"); },
                       .onNegative = [this] { answers.push_back("negative"); }});
        engine.Step();
    }
    /// Presses and lets go of `key`; whether the key was still there for the game after the dialogs.
    bool Press(Key key) {
        engine->input().InjectKeyDown(key);
        engine.Step();
        const bool reachedTheGame = engine->input().GetKeyDown(key);
        engine->input().InjectKeyUp(key);
        engine.Step();
        return reachedTheGame;
    }
};

}  // namespace

TEST_F(AlertDialogTest, ReturnPressesTheOnlyButtonOfANotice) {
    Show("");
    EXPECT_FALSE(Press(Key::Space)) << "taken by the dialog, which keeps waiting";
    EXPECT_FALSE(Press(Key::Up));
    EXPECT_EQ(alerts().openCount(), 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Press(Key::Return));
    EXPECT_EQ(alerts().openCount(), 0);
    EXPECT_EQ(answers, std::vector<std::string>{"positive"});
    EXPECT_TRUE(Press(Key::Return)) << "with no dialog open the key is the game's again";
}

TEST_F(AlertDialogTest, AQuestionGivesOnlyTheAnswerChosenWithTheArrowsAndKeepsTheKeysFromTheGame) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::vector<std::string> answers;  // empty: still waiting
    };
    const Case cases[] = {
        {"the jump keys answer nothing", {Key::Space, Key::Up}, {}},
        {"Return alone gives the answer that does nothing", {Key::Return}, {"negative"}},
        {"Right then Return says yes", {Key::Right, Key::Return}, {"positive"}},
        {"back to the left is no again", {Key::Right, Key::Left, Key::Return}, {"negative"}},
        {"back dismisses it unanswered", {Key::Right, Key::Escape}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        Show("no");
        for (Key key : c.keys) EXPECT_FALSE(Press(key)) << int(key);
        EXPECT_EQ(answers, c.answers);
        const bool dismissed = !c.answers.empty() || c.keys.back() == Key::Escape;
        EXPECT_EQ(alerts().openCount(), dismissed ? 0 : 1);
        while (alerts().openCount() > 0) alerts().PressTop(false);
    }
}

TEST_F(AlertDialogTest, ReturnAnswersOnlyTheTopDialog) {
    Show("no");
    Show("");
    Press(Key::Return);
    ASSERT_EQ(alerts().openCount(), 1);
    EXPECT_EQ(alerts().top()->negativeText, "no") << "the question beneath still waits";
    EXPECT_EQ(answers, std::vector<std::string>{"positive"});
}
