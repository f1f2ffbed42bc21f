/*
 * Builds the leaderboard screen from a root carrying LeaderboardUI, a modal layer under it and a
 * popup panel with the texts, the rows of recent runs and the close button. The builder fills the
 * component's fields with what it makes, and the close button calls back into the component by
 * name.
 */
#include "manager/popup_curve.h"
#include "online/leaderboard_ui.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

namespace {
// The recent runs stand in two columns, newest first down the left one.
constexpr int kRowsPerColumn = 5;
constexpr engine::Vector2 kRowSize{220, 50};
// Rows 50 high leave a gap of 8 between them; columns 244 apart with rows 220 wide leave 24.
constexpr float kRowStep = 58;
constexpr float kColumnX = 122;
constexpr float kFirstRowY = -356;
constexpr engine::Color kRowFill = engine::Color::FromBytes(0x2A, 0x16, 0x5A, 0xC8);

void MakeRecentRows(engine::GameObject& panel, LeaderboardUI& board, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // The first five rows go left and the next right: i = 7 gives x = 122 and, as 7 % 5 is 2,
        // y = -356 - 58 * 2 = -472. Keep count at ten or below, since row 10 would land on row 5.
        const float x = i < kRowsPerColumn ? -kColumnX : kColumnX;
        const float y = kFirstRowY - kRowStep * float(i % kRowsPerColumn);
        engine::GameObject& row = ui::MakeNode(panel, "Recent", {0.5f, 1}, {x, y}, kRowSize);
        ui::AddImage(row, nullptr, kRowFill).raycastTarget = false;
        engine::UIText& text =
            MakeLabel(row, "Score", "0", 30, {0.5f, 0.5f}, {0, 0}, kRowSize, board.m_rowColor);
        // Pushed in index order, so m_recentRows[0] is the top row of the left column.
        board.m_recentRows.push_back({&row, &text});
    }
}

}  // namespace

LeaderboardUI& BuildLeaderboardScreen(engine::GameObject& canvas, size_t recentRows) {
    // The screen's own object stays active and catches nothing, so the game services find it.
    engine::GameObject& root = ui::MakeStretched(canvas, "LeaderboardUI");
    auto& board = root.AddComponent<LeaderboardUI>();
    // Holds the component by reference, so it must not be called after the component is gone.
    auto press = [&board](const std::string& name) { board.OnTouchButton(name); };
    board.m_layerObj = &MakeModalLayer(root, "Layer");

    // The panel hides the layer when it has closed.
    PopupCurve& popup = MakePopup(*board.m_layerObj, "LeaderboardPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 0});
    MakeTitle(panel, Text("ranking"), {0.5f, 1}, {0, -66}, 56);
    MakeLabel(panel, "BestCaption", Text("your_best"), 28, {0.5f, 1}, {0, -142}, {480, 44}, kCaption);
    board.m_bestText = &MakeTitle(panel, "0", {0.5f, 1}, {0, -214}, 88, "Best");
    MakeLabel(panel, "RecentCaption", Text("recent_scores"), 28, {0.5f, 1}, {0, -296}, {480, 44}, kCaption);
    MakeRecentRows(panel, board, recentRows);
    board.m_noScoresObj =
        &MakeLabel(panel, "NoScores", Text("no_scores"), 30, {0.5f, 0.5f}, {0, -20}, {460, 200}).gameObject();
    MakeRoundButton(panel, "CLOSE", ArtId::ButtonClose, {1, 1}, {-26, -26}, press, 0.72f).isBack = true;
    board.m_popupCurve = &popup;
    return board;
}
