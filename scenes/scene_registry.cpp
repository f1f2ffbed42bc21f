/*
 * Pairs the boot, logo and play scene names with the functions that give their build steps, passed
 * here without being called.
 */
#include "scenes/scene_registry.h"

#include "platform/runtime/engine.h"
#include "scenes/boot_scene.h"
#include "scenes/logo_scene.h"
#include "scenes/play_scene_builder.h"
#include "scenes/scene_names.h"

void RegisterScenes(engine::Engine& engine) {
    engine.scenes().Register(scene_names::kBoot, BootSceneSteps);
    engine.scenes().Register(scene_names::kLogo, LogoSceneSteps);
    engine.scenes().Register(scene_names::kPlay, PlaySceneSteps);
}
