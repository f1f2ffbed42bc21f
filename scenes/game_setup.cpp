#include "scenes/game_setup.h"

#include "assets/art/art_catalogue.h"
#include "assets/register_resources.h"
#include "platform/render/assets.h"
#include "platform/runtime/engine.h"
#include "scenes/scene_registry.h"

void SetUpGame(engine::Engine& engine) {
    RegisterEmbeddedResources(engine.resources());
    engine::Assets& assets = engine.assets();
    // Every sprite exists at once, at its catalogue size, so scenes build and lay out before any picture
    // is drawn. The logo's pictures are drawn first and the play scene's while the logo plays; a picture
    // of one screen only waits until that screen first shows it.
    for (const ArtEntry& e : AllArt()) assets.AddPicture(e.name, e.width, e.height, e.make, e.pivot);
    for (ArtLoad load : {ArtLoad::Logo, ArtLoad::Play})
        for (const ArtEntry& e : AllArt())
            if (LoadOf(e.id) == load) assets.Request(assets.Get(e.name));
    RegisterScenes(engine);
}
