/*
 * Builds the backdrop and the fire maker; refs.camera must be set first, since it is dereferenced
 * at once.
 */
#include "gameplay/fire_maker.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scenes/art.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"

void BuildPlaySky(engine::Scene& scene, PlaySceneRefs& refs) {
    engine::GameObject& sky = refs.camera->gameObject().CreateChild("Sky");
    // Local to the camera, so the backdrop follows it and keeps its place in the view.
    sky.transform().SetLocalPosition({0, 0, 20});
    auto& skySprite = sky.AddComponent<engine::SpriteRenderer>();
    skySprite.sprite = Art(ArtId::SkyBackground);
    skySprite.sortingOrder = -100;

    refs.fireMaker = &scene.CreateObject("FireMaker").AddComponent<FireMaker>();
}
