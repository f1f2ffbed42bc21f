#include "app/game_manager.h"
#include "gameplay/fire_maker.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scenes/art.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"

void BuildPlayWorld(engine::Scene& scene, PlaySceneRefs& refs) {
    float width = GameManager::Instance().ScreenRectX();
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().SetLocalPosition({width * 0.5f, 3.68f, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.68f;
    camera.backgroundColor = engine::Color::FromBytes(0x14, 0x10, 0x36);
    refs.camera = &camera;

    engine::GameObject& sky = cameraObject.CreateChild("Sky");
    sky.transform().SetLocalPosition({0, 0, 20});
    auto& skySprite = sky.AddComponent<engine::SpriteRenderer>();
    skySprite.sprite = Art(ArtId::SkyBackground);
    skySprite.sortingOrder = -100;

    refs.fireMaker = &scene.CreateObject("FireMaker").AddComponent<FireMaker>();
}
