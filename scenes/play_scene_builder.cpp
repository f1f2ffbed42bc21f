#include "scenes/play_scene_builder.h"

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/play_builders.h"
#include "play/play_scene.h"
#include "play/run_tape.h"
#include "scenes/play_screens.h"
#include "screens/home/home_panel.h"
#include "screens/pause/pause_ui.h"

engine::SceneSteps PlaySceneSteps() {
    // The controller, made by the first step: every step fills its fields for what it builds.
    auto play = std::make_shared<PlayScene*>();
    return {
        [play](engine::Scene& s) {
            // The first root, so the run tape hears of the scene before anything in it comes to life.
            s.CreateObject("RunStart").AddComponent<RunStart>();
            *play = &s.CreateObject("PlayScene").AddComponent<PlayScene>();
            BuildPlayWorld(s, **play);
        },
        [play](engine::Scene& s) { BuildPlaySky(s, **play); },
        [play](engine::Scene& s) { BuildPlayCarpets(s, **play); },
        [play](engine::Scene& s) { BuildPlayHud(s, **play); },
        [play](engine::Scene& s) { BuildPlayScreens(s, **play); },
        [play](engine::Scene&) {
            PlayScene& controller = **play;
            // Objects come to life in the order of the scene's roots: the controller, made first so
            // that the steps could fill it, takes its place after everything it drives.
            controller.transform().SetAsLastSibling();
            // The screens drive the play flow through these, so they need not know the play scene.
            controller.m_homePanel->m_onStart = [&controller] { controller.PressStart(); };
            controller.m_pauseUI->m_onContinue = [&controller] { return controller.PressContinue(); };
        },
    };
}
