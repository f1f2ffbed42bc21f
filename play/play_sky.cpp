#include "assets/art/art.h"
#include "base/game_manager.h"
#include "base/sorting_order.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/cloud.h"
#include "play/fire_maker.h"
#include "play/firework_templates.h"
#include "play/play_builders.h"
#include "play/play_camera.h"
#include "play/play_scene.h"
#include "play/sky_scroll.h"

namespace {

engine::SpriteRenderer& AddSprite(engine::GameObject& object, ArtId art, int sortingOrder) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = Art(art);
    sprite.sortingOrder = sortingOrder;
    return sprite;
}

void BuildSkyBackdrop(engine::Scene& scene, engine::Camera& camera) {
    engine::GameObject& sky = scene.CreateObject("Sky");
    sky.transform().SetLocalPosition({0, 0, 20});  // far behind: first among equals in drawing order
    auto& scroll = sky.AddComponent<SkyScroll>();
    scroll.m_camera = &camera;
    engine::GameObject& backdrop = sky.CreateChild("SkyBackground");
    const engine::Sprite* backdropSprite =
        AddSprite(backdrop, ArtId::SkyBackground, SortingOrder::SKY).sprite;
    scroll.m_backdrop = &backdrop.transform();
    scroll.m_backdropHeight = backdropSprite->worldSize().y;
    for (size_t i = 0; i < scroll.m_starTiles.size(); ++i) {
        engine::GameObject& tile = sky.CreateChild("StarField");
        scroll.m_starTileHeight = AddSprite(tile, ArtId::StarField, SortingOrder::SKY).sprite->worldSize().y;
        scroll.m_starTiles[i] = &tile.transform();
    }
}

void BuildClouds(engine::Scene& scene, engine::Transform& cameraTr) {
    // Each cloud's height is its height above the view's bottom edge whenever it starts over; the
    // dimmer ones read as farther away.
    struct Placement {
        ArtId art;
        float height;
        float alpha;
    };
    const Placement placements[] = {
        {ArtId::CloudLarge, 1.6f, 0.9f}, {ArtId::CloudSmall, 3.7f, 0.55f}, {ArtId::CloudMedium, 5.6f, 0.75f},
        {ArtId::CloudSmall, 7.9f, 0.6f}, {ArtId::CloudLarge, 9.9f, 0.7f},
    };
    // The clouds' parent sits at world x 0, the view's left edge.
    engine::GameObject& clouds = scene.CreateObject("Clouds");
    for (const Placement& p : placements) {
        engine::GameObject& cloud = clouds.CreateChild("Cloud");
        cloud.transform().SetLocalPosition({0, p.height, 0});
        AddSprite(cloud, p.art, SortingOrder::CLOUD).color = {1, 1, 1, p.alpha};
        cloud.AddComponent<Cloud>().m_cameraTr = &cameraTr;
    }
}

}  // namespace

void BuildPlaySky(engine::Scene& scene, PlayScene& play) {
    engine::Camera& camera = *play.m_playCamera->m_camera;
    BuildSkyBackdrop(scene, camera);
    BuildClouds(scene, camera.transform());

    // The spawner sits at world height 0, centred on the view, which is where its fireworks are
    // placed from.
    engine::GameObject& maker = scene.CreateObject("FireMaker");
    maker.transform().SetLocalPosition({GameManager::Instance().ScreenRectX() * 0.5f, 0, 0});
    auto& fireMaker = maker.AddComponent<FireMaker>();
    fireMaker.m_cameraTr = &camera.transform();
    fireMaker.m_fireCracker = {MakeSparkFirework, MakeStarFirework};
    play.m_fireMaker = &fireMaker;
}
