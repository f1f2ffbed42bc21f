#pragma once
#include "platform/scene/scene_manager.h"

/// The first scene: the game manager with its fader and its two sound players, which live on
/// across every later scene.
engine::SceneSteps BootSceneSteps();
