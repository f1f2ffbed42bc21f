/*
 * Builds the carpet root and Pello for the play scene and leaves pointers to their components in
 * `refs` for whoever holds it.
 */
#include "app/game_manager.h"
#include "gameplay/carpet.h"
#include "gameplay/carpet_root.h"
#include "gameplay/player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scenes/art.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_scene_refs.h"

namespace {
engine::GameObject& MakeCarpet(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Carpet");
    object.AddComponent<Carpet>();
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = Art(ArtId::CarpetBlue);
    return object;
}
}  // namespace

void BuildPlayCarpets(engine::Scene& scene, PlaySceneRefs& refs) {
    engine::GameObject& root = scene.CreateObject("CarpetRoot");
    // Half the screen width to the right of the origin: a width of 10 puts the root at x = 5.
    root.transform().SetLocalPosition({GameManager::Instance().ScreenRectX() * 0.5f, 0, 0});
    auto& carpetRoot = root.AddComponent<CarpetRoot>();
    // Hands over the function itself, not a carpet: none is made in this step, and each call of it
    // creates a new one in the scene it is given.
    carpetRoot.m_carpetTemplate = MakeCarpet;
    refs.carpetRoot = &carpetRoot;

    engine::GameObject& pello = scene.CreateObject("Pello");
    auto& sprite = pello.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = Art(ArtId::PelloFull);
    sprite.sortingOrder = 10;
    refs.player = &pello.AddComponent<Player>();
}
