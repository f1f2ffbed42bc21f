/*
 * Builds the leaderboard's objects and hands pointers to them to a LeaderboardUI, which fills,
 * shows and hides them later. The nesting is root, modal layer, popup, panel, and the labels, rows
 * and buttons stand on the panel. Texts such as "0" are placeholders that the board overwrites
 * before it opens. The caller still has to set m_canWatch and m_onWatch on the returned board, or
 * the WATCH button stays hidden.
 */
#include "screens/leaderboard/leaderboard_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/leaderboard/leaderboard_ui.h"
#include "widgets/popup_curve.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
// The board opens over the result screen: its panel stands where the result panel does and reaches
// past it at both ends, so that none of the result shows around it.
constexpr engine::Vector2 kPanelPosition{0, -40};
constexpr engine::Vector2 kPanelSize{560, 780};
// The recent runs, newest first, one under the other across the panel's list.
constexpr engine::Vector2 kRowSize{440, 38};
// Rows are 38 high, so a step of 42 leaves a gap of 4 between them.
constexpr float kRowStep = 42;
// Measured from the panel's top edge, so lower rows have more negative values: row 0 is at -314,
// row 1 at -356, row 2 at -398. The caption over the rows is at -266.
constexpr float kFirstRowY = -314;
// The best run's WATCH button sits under the last row, small enough for the panel's bottom margin.
constexpr float kWatchButtonY = 44;
constexpr float kWatchButtonScale = 0.46f;
constexpr engine::Color kRowFill = engine::Color::FromBytes(0x2A, 0x16, 0x5A, 0xC8);

// Appends the rows to m_recentRows from top to bottom. LeaderboardUI::ShowRows pairs texts with
// rows by index, so this order is what puts the first entry at the top.
void MakeRecentRows(engine::GameObject& panel, LeaderboardUI& board, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject& row = ui::MakeNode(
            panel, "Recent",
            {.anchor = {0.5f, 1}, .position = {0, kFirstRowY - kRowStep * float(i)}, .size = kRowSize});
        // The fill is decoration: it takes no touches, which would otherwise stop at the row.
        ui::AddImage(row, nullptr, kRowFill).raycastTarget = false;
        // The colour here is just the starting one; ShowRows sets it again each time it fills the
        // row.
        engine::UIText& text = MakeLabel(
            row, "Score", {.text = "0", .fontSize = 28, .size = kRowSize, .color = board.m_rowColor});
        board.m_recentRows.push_back({&row, &text});
    }
}

}  // namespace

LeaderboardUI& BuildLeaderboardScreen(engine::GameObject& canvas, size_t recentRows) {
    // The screen's own object stays active and catches nothing; its layer shows and hides.
    engine::GameObject& root = ui::MakeStretched(canvas, "LeaderboardUI");
    auto& board = root.AddComponent<LeaderboardUI>();
    // Holds the board by reference. The buttons that keep a copy of it are descendants of the
    // board's own object.
    auto press = [&board](const std::string& name) { board.OnTouchButton(name); };
    board.m_layerObj = &MakeModalLayer(root, "Layer");

    // The panel hides the layer when it has closed.
    PopupCurve& popup = MakePopup(*board.m_layerObj, "LeaderboardPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, kPanelPosition);
    // Replaces the size MakePanel gave the panel. The children anchored to its top or bottom edge
    // are placed for this height of 780.
    ui::Rect(panel).sizeDelta = kPanelSize;
    MakeTitle(panel, "Title",
              {.text = Text("ranking"),
               .fontSize = 56,
               .anchor = {0.5f, 1},
               .position = {0, -62},
               .width = kPanelTitleWidth});
    // The pointer is kept because the wording changes: with an online rank it becomes the caption
    // that also names the rank and the number of players.
    board.m_bestCaption = &MakeLabel(panel, "BestCaption",
                                     {.text = Text("your_best"),
                                      .fontSize = 28,
                                      .anchor = {0.5f, 1},
                                      .position = {0, -130},
                                      .size = {480, LineHeight(28)},
                                      .color = kCaption,
                                      .minFontSize = 20});
    board.m_bestText =
        &MakeTitle(panel, "Best",
                   {.text = "0", .fontSize = 80, .anchor = {0.5f, 1}, .position = {0, -194}, .width = 480});
    board.m_rowsCaption = &MakeLabel(panel, "RecentCaption",
                                     {.text = Text("recent_scores"),
                                      .fontSize = 28,
                                      .anchor = {0.5f, 1},
                                      .position = {0, -266},
                                      .size = {480, LineHeight(28)},
                                      .color = kCaption,
                                      .minFontSize = 20});
    // The count is a ceiling: entries beyond it are not shown, and rows without an entry are
    // hidden.
    MakeRecentRows(panel, board, recentRows);

    // Shares the panel with the best score and the rows; the fill step decides which of them are
    // active.
    board.m_noScoresObj = &MakeLabel(panel, "NoScores",
                                     {.text = Text("no_scores"),
                                      .fontSize = 30,
                                      .position = {0, -20},
                                      .size = {460, 200},
                                      .wrap = true,
                                      .minFontSize = 20})
                               .gameObject();
    // The name "WATCH" is what OnTouchButton compares against, so the two must change together.
    board.m_watchObj = &MakePillButton(panel, "WATCH", Text("watch_best"),
                                       {.sprite = Art(ArtId::ButtonTeal),
                                        .anchor = {0.5f, 0},
                                        .position = {0, kWatchButtonY},
                                        .scale = kWatchButtonScale,
                                        .onClick = press})
                            .gameObject();
    MakeCloseButton(panel, press);
    board.m_popupCurve = &popup;
    return board;
}
