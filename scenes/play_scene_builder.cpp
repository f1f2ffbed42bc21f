#include "scenes/play_scene_builder.h"

#include <memory>

#include "gameplay/play_camera.h"
#include "gameplay/play_scene.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scenes/play/play_builders.h"
#include "ui/home_panel.h"
#include "ui/pause_ui.h"

engine::SceneSteps PlaySceneSteps() {
    // What the steps hand on from frame to frame: the controller, whose fields they fill, and the
    // play camera, which the sky, Pello and the HUD follow.
    struct Build {
        PlayScene* play = nullptr;
        PlayCamera* playCamera = nullptr;
    };
    auto build = std::make_shared<Build>();
    return {
        [build](engine::Scene& s) {
            build->play = &s.CreateObject("PlayScene").AddComponent<PlayScene>();
            build->playCamera = &BuildPlayWorld(s);
        },
        [build](engine::Scene& s) { BuildPlaySky(s, *build->play, *build->playCamera->m_camera); },
        [build](engine::Scene& s) { BuildPlayCarpets(s, *build->play, *build->playCamera); },
        [build](engine::Scene& s) { BuildPlayHud(s, *build->play, *build->playCamera->m_camera); },
        [build](engine::Scene& s) { BuildPlayScreens(s, *build->play); },
        [build](engine::Scene&) {
            PlayScene& play = *build->play;
            // Objects come to life in the order of the scene's roots: the controller, made first so
            // that the steps could fill it, takes its place after everything it drives.
            play.transform().SetAsLastSibling();
            // The screens drive the play flow through these, so they need not know the play scene.
            play.m_homePanel->m_onStart = [&play] { play.SetPlayState(CustomEnum::PlayState::READY); };
            play.m_pauseUI->m_onContinue = [&play] { play.SetPlayState(CustomEnum::PlayState::PLAY); };
        },
    };
}
