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

TEST_F(AlertDialogTest, AQuestionWaitsForADeliberateAnswerAndKeepsTheKeysFromTheGame) {
    Show("no");
    for (Key key : {Key::Return, Key::Space, Key::Up}) EXPECT_FALSE(Press(key)) << int(key);
    EXPECT_EQ(alerts().openCount(), 1);
    EXPECT_TRUE(answers.empty());
    Press(Key::Escape);
    EXPECT_EQ(alerts().openCount(), 0) << "back still dismisses it";
    EXPECT_TRUE(answers.empty());
}

TEST_F(AlertDialogTest, ReturnAnswersOnlyTheTopDialog) {
    Show("no");
    Show("");
    Press(Key::Return);
    ASSERT_EQ(alerts().openCount(), 1);
    EXPECT_EQ(alerts().top()->negativeText, "no") << "the question beneath still waits";
    EXPECT_EQ(answers, std::vector<std::string>{"positive"});
}
