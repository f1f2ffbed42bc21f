#include "app/game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"

void BuildPlayWorld(engine::Scene& scene, PlaySceneRefs& refs) {
    float width = GameManager::Instance().ScreenRectX();
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    // The view spans world x 0 to the screen's width and starts 3.68 above Pello's first carpet.
    cameraObject.transform().SetLocalPosition({width * 0.5f, 3.68f, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.68f;
    camera.backgroundColor = engine::Color::FromBytes(0x14, 0x10, 0x36);
    refs.camera = &camera;
}
