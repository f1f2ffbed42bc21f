// Every label of the play scene's screens and of the game's alerts, in each of the five languages,
// measured with the engine's fonts against its box by its own wrap and shrink rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "assets/third_party_credits.h"
#include "base/alert_manager.h"
#include "base/config.h"
#include "base/services/social_manager.h"
#include "platform/device/system_language.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/result/game_over_ui.h"
#include "screens/share/share_ui.h"
#include "support/screen_probe.h"
#include "support/test_app.h"

using CustomEnum::GameDataKey;
using CustomEnum::LanguageTextType;
using test_support::TestApp;

namespace {

// Longer than any score a run reaches: the widest numbers the labels must hold.
constexpr const char* kScore = "99999";

std::string PathOf(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return (parent ? PathOf(parent->gameObject()) + "/" : "") + object.name();
}

class ScreenTextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { engine::SetLocaleOverride(GetParam()); }
    void TearDown() override { engine::SetLocaleOverride(std::nullopt); }

    /// Fails for every label under `root`, shown or hidden, whose text spills out of its box.
    void ExpectAllFit(engine::GameObject& root, const std::string& moment) {
        std::vector<engine::UIText*> labels;
        root.GetComponentsInChildren(labels, /*includeInactive=*/true);
        engine::FontLibrary& fonts = engine::Engine::Current().fonts();
        for (engine::UIText* label : labels) {
            if (label->text().empty()) continue;
            ++m_checked;
            const auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
            ASSERT_EQ(rect->anchorMin, rect->anchorMax) << PathOf(label->gameObject()) << " has a fixed size";
            const engine::Vector2 box = rect->sizeDelta;
            const engine::UIText::Fitted fitted = label->Fit(fonts, box);
            const engine::Vector2 size = fonts.MeasureText(fitted.text, fitted.fontSize, label->bold);
            if (size.x <= box.x && size.y <= box.y) continue;
            ADD_FAILURE() << GetParam() << ", " << moment << ": " << PathOf(label->gameObject()) << " \""
                          << label->text() << "\" at " << fitted.fontSize << " px is " << size.x << " × "
                          << size.y << " in a box of " << box.x << " × " << box.y << ": over by "
                          << std::max(0.0f, size.x - box.x) << " × " << std::max(0.0f, size.y - box.y);
        }
    }

    /// Outside English, a label holds no run of Latin letters but the names it may carry.
    void ExpectNoEnglish(engine::GameObject& root, const std::vector<std::string>& names) {
        if (std::string(GetParam()) == "en") return;
        std::vector<engine::UIText*> labels;
        root.GetComponentsInChildren(labels, /*includeInactive=*/true);
        static const std::regex word("[A-Za-z]{2,}");
        for (engine::UIText* label : labels) {
            std::string text = label->text();
            for (const std::string& name : names)
                for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
                    text.erase(at, name.size());
            EXPECT_FALSE(std::regex_search(text, word))
                << GetParam() << ": " << PathOf(label->gameObject()) << " \"" << label->text() << "\"";
        }
    }

    int m_checked = 0;
};

}  // namespace

TEST_P(ScreenTextFit, EveryLabelFitsItsBox) {
    TestApp app;
    ASSERT_TRUE(app.ReachHome());
    engine::Engine& engine = app.engine();
    GameManager& manager = GameManager::Instance();
    // Every recent run the board keeps, each as long as a score gets.
    for (size_t i = 0; i < engine::GameServices::kRecentScores; ++i)
        SocialManager::Instance().ReportScore(99999, Config::LEADERBOARD_STRING);
    app.Step(2);

    // The result with the longest texts it writes; the share screen after a desktop share, whose notice
    // names where the picture went; the leaderboard full.
    manager.SetData(GameDataKey::BEST_SCORE, kScore);
    GameOverUI& result = *app.play()->m_gameOverUI;
    result.ShowGameOverUI(kScore, true);
    ASSERT_TRUE(engine::WriteFileAtomically(app.dataFolder() / Config::SCREEN_SHOT_NAME,
                                            std::vector<uint8_t>{'p', 'n', 'g'}));
    result.m_shareUI->ShowShareUI(true, kScore);
    app.Step(30);
    ASSERT_TRUE(test_support::Press(result.m_shareUI->gameObject(), "FACEBOOK"));
    result.m_leaderboardUI->ShowLeaderboardUI();
    app.Step();

    engine::Scene& scene = *engine.scenes().activeScene();
    for (engine::Transform* root : scene.rootTransforms())
        ExpectAllFit(root->gameObject(), "after a new best");

    // The top percentage's other text, and the more-games screen's lines while it has no list.
    SocialManager::Instance().Logout();
    result.ShowGameOverUI("0", false);
    ExpectAllFit(result.gameObject(), "signed out");
    OurGamesUI& ourGames = *engine.FindObjectOfType<GameOverUI>()->m_ourGameUI;
    for (const char* key : {"games_loading", "games_not_loaded"}) {
        ourGames.m_noListText->SetText(manager.GetScreenText(key));
        ExpectAllFit(ourGames.gameObject(), key);
    }

    // The game's alerts, each with its message; the buttons' texts are the system's own.
    AlertManager& alerts = AlertManager::Instance();
    alerts.ShowDialog("", manager.GetLanguageText(LanguageTextType::EXIT_GAME),
                      AlertManager::AlertType::YES_OR_NO);
    alerts.ShowDialog("", manager.GetLanguageText(LanguageTextType::COMM_ERR), AlertManager::AlertType::OK);
    alerts.ShowDialog("", manager.GetLanguageText(LanguageTextType::LEADERBOARD_UNAVAILABLE),
                      AlertManager::AlertType::OK);
    for (const char* saveFailed : {"save_failed", "save_failed_no_space", "save_failed_no_permission"})
        alerts.ShowDialog("", manager.GetScreenText(saveFailed), AlertManager::AlertType::OK);
    app.Step();
    engine::GameObject* dialogs = test_support::FindServiceView(engine, "AlertDialogs");
    ASSERT_NE(dialogs, nullptr);
    ExpectAllFit(*dialogs, "alerts");
    EXPECT_GT(m_checked, 40) << "the screens' labels were all reached";

    // Names stay as they are in every language, and so do the paths and links the player may type.
    std::vector<std::string> names = {Config::SHARE_URL,
                                      app.dataFolder().string(),
                                      "pictures",
                                      "pello",
                                      "Pello",
                                      "Facebook",
                                      "Twitter",
                                      "QUENZO",
                                      "png",
                                      "Enter"};
    // The credits name the libraries and fonts, their versions, licences and holders as they are.
    for (const ThirdPartyCredit& credit : ThirdPartyCredits()) {
        for (std::string_view part : {credit.name, credit.version, FirstHolder(credit)})
            names.emplace_back(part);
        for (const ThirdPartyLicence& licence : credit.licences)
            names.emplace_back(LicenceShortName(licence.name));
    }
    // Longest first, so that a name inside another (SDL2 in SDL2_ttf) leaves none of the longer behind.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (engine::Transform* root : scene.rootTransforms()) ExpectNoEnglish(root->gameObject(), names);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextFit, ::testing::Values("en", "ko", "ja", "zh-TW", "zh-CN"),
                         [](const auto& language) {
                             std::string name = language.param;
                             std::erase(name, '-');
                             return name;
                         });
