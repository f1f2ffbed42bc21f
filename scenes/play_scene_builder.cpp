#include "scenes/play_scene_builder.h"

#include <memory>

#include "gameplay/play_scene.h"
#include "gameplay/player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"
#include "ui/home_panel.h"
#include "ui/pause_ui.h"

engine::SceneSteps PlaySceneSteps() {
    auto refs = std::make_shared<PlaySceneRefs>();
    return {
        [refs](engine::Scene& s) { BuildPlayWorld(s, *refs); },
        [refs](engine::Scene& s) { BuildPlaySky(s, *refs); },
        [refs](engine::Scene& s) { BuildPlayCarpets(s, *refs); },
        [refs](engine::Scene& s) { BuildPlayHud(s, *refs); },
        [refs](engine::Scene& s) { BuildPlayScreens(s, *refs); },
        [refs](engine::Scene& s) {
            auto& controller = s.CreateObject("PlayScene").AddComponent<PlayScene>();
            controller.m_player = refs->player;
            controller.m_homePanel = refs->homePanel;
            controller.m_playPanel = refs->playPanel;
            controller.m_gameOverUI = refs->gameOverUI;
            controller.m_pauseUI = refs->pauseUI;
            controller.m_potionGaugeUI = refs->potionGaugeUI;
            controller.m_plusScoreSpine = refs->plusScoreSpine;
            controller.m_loadingUIObj = refs->loadingUI;
            controller.m_gameBannerPopup = refs->gameBannerPopup;
            controller.m_carpetRoot = refs->carpetRoot;
            controller.m_fireMaker = refs->fireMaker;
            controller.m_playCamera = refs->playCamera;
            // The screens drive the play flow through these, so they need not know the play scene.
            refs->homePanel->m_onStart = [&controller] {
                controller.SetPlayState(CustomEnum::PlayState::READY);
            };
            refs->pauseUI->m_onContinue = [&controller] {
                controller.SetPlayState(CustomEnum::PlayState::PLAY);
            };
            // Pello's gauge lives in the HUD, built after him.
            refs->player->m_potionGaugeUI = refs->potionGaugeUI;
        },
    };
}
