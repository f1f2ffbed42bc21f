#include "base/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/carpet_root.h"
#include "play/carpet_template.h"
#include "play/pello_template.h"
#include "play/play_builders.h"
#include "play/play_rigs.h"
#include "play/play_scene.h"

void BuildPlayCarpets(engine::Scene& scene, PlayScene& play) {
    // In the middle of the view at carpet 0's height, so carpet n rests at (x, 2n) in its space.
    engine::GameObject& root = scene.CreateObject("CarpetRoot");
    root.transform().SetLocalPosition({GameManager::Instance().ScreenRectX() * 0.5f, 0, 0});
    auto& carpetRoot = root.AddComponent<CarpetRoot>();
    // One rig for the whole column, made from this load's art.
    carpetRoot.m_carpetPf = [rig = MakeCarpetRig()](engine::Scene& s) -> engine::GameObject& {
        return MakeCarpet(s, rig);
    };
    play.m_carpetRoot = &carpetRoot;
    play.m_player = &BuildPello(scene, carpetRoot, *play.m_playCamera);
}
