/*
 * Draws the art catalogue into images and later registers them as sprites in an engine, two steps
 * tied together only by catalogue order.
 */
#include "app/game_setup.h"

#include "assets/art/art_catalogue.h"
#include "assets/register_resources.h"
#include "platform/runtime/engine.h"
#include "scenes/scene_registry.h"

std::vector<engine::Image> DrawAllArt() {
    std::vector<engine::Image> images;
    images.reserve(AllArt().size());
    for (const ArtEntry& entry : AllArt()) images.push_back(entry.make());
    return images;
}

void SetUpGame(engine::Engine& engine, std::span<const engine::Image> art) {
    RegisterEmbeddedResources(engine.resources());
    const auto& entries = AllArt();
    // Image i gets the name and pivot of entry i, so a reordered span would mislabel pictures; a
    // shorter one leaves the last entries without a sprite.
    for (size_t i = 0; i < entries.size() && i < art.size(); ++i)
        engine.assets().AddSprite(entries[i].name, art[i], entries[i].pivot);
    RegisterScenes(engine);
}
