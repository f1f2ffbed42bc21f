#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class UIText;
}
class PopupCurve;

/// The game's own leaderboard screen: a popup panel with the player's best score on the game's board
/// and the most recent runs, newest first, as the social manager reads them; with a leaderboard service,
/// the player's best and rank among all its players and the board's top scores, as it has just answered.
/// Only its layer (`m_layerObj`) shows and hides; the screen's own object stays active.
class LeaderboardUI : public engine::Component {
public:
    /// A recent run that equals the best is written in this colour.
    static constexpr engine::Color BEST_COLOR = engine::Color::FromBytes(0xFF, 0xD6, 0x5C);

    // Set in the scene.
    /// The dimmed layer that holds the panel; the panel's closing hides it.
    engine::GameObject* m_layerObj = nullptr;
    PopupCurve* m_popupCurve = nullptr;
    engine::UIText* m_bestText = nullptr;
    /// Over the rows: the recent runs, or a service's top scores.
    engine::UIText* m_rowsCaption = nullptr;
    /// Over the best: "YOUR BEST", with a service's rank of the player among all its players.
    engine::UIText* m_bestCaption = nullptr;
    /// One row per recent run the board keeps (or per top score of a service): the row's object and its
    /// label.
    struct Row {
        engine::GameObject* obj = nullptr;
        engine::UIText* text = nullptr;
    };
    std::vector<Row> m_recentRows;
    /// Shown instead of the best score and the rows while the board holds no score.
    engine::GameObject* m_noScoresObj = nullptr;
    /// The WATCH button, shown while the best run can be watched (`m_canWatch`); `m_onWatch` plays it.
    engine::GameObject* m_watchObj = nullptr;
    std::function<bool()> m_canWatch;
    std::function<void()> m_onWatch;
    /// The colour of rows that are not the best.
    engine::Color m_rowColor = engine::Color::White();

    /// Once a player is signed in (the social manager asks one to sign in first), fills the screen from
    /// the board and opens it.
    void ShowLeaderboardUI();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;

private:
    void FillAndOpen();
    void FillFromDevice();
    void FillFromService();
    struct RowText {
        std::string text;
        bool highlighted = false;  ///< written in the best's colour
    };
    /// Shows a row for each of these, as far as there are rows, and hides the others.
    void ShowRows(const std::vector<RowText>& rows);
};
