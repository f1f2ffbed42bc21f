#include "gameplay/game_over_ui.h"
#include "online/game_banner_popup.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/art.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"
#include "ui/home_panel.h"
#include "ui/pause_ui.h"

namespace ui = engine::ui;

void BuildPlayScreens(engine::Scene& scene, PlaySceneRefs& refs) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "ScreensCanvas", 200);

    engine::GameObject& home = ui::MakeStretched(canvas, "HomePanel");
    auto& homePanel = home.AddComponent<HomePanel>();
    ui::MakeImage(home, "Title", Art(ArtId::TitleLogo), {0.5f, 0.5f}, {0, 330});
    ui::MakeButton(home, "START", Art(ArtId::ButtonPlay), {0.5f, 0}, {0, 260},
                   [&homePanel](const std::string& n) { homePanel.OnTouchButton(n); });
    refs.homePanel = &homePanel;

    engine::GameObject& pause = ui::MakeStretched(canvas, "PauseUI");
    ui::AddImage(pause, nullptr, engine::Color{0, 0, 0, 0.55f});
    auto& pauseUI = pause.AddComponent<PauseUI>();
    ui::MakeButton(pause, "CONTINUE", Art(ArtId::ButtonPlay), {0.5f, 0.5f}, {0, 0},
                   [&pauseUI](const std::string& n) { pauseUI.OnTouchButton(n); });
    pause.SetActive(false);
    refs.pauseUI = &pauseUI;

    engine::GameObject& result = ui::MakeStretched(canvas, "GameOverUI");
    refs.gameOverUI = &result.AddComponent<GameOverUI>();
    result.SetActive(false);

    engine::GameObject& loading = ui::MakeStretched(canvas, "LoadingUI");
    ui::AddImage(loading, nullptr, engine::Color{0, 0, 0, 0.4f});
    loading.SetActive(false);
    refs.loadingUI = &loading;

    refs.gameBannerPopup = &scene.CreateObject("GameBannerPopup").AddComponent<GameBannerPopup>();
}
