#pragma once
#include "platform/scene/scene_manager.h"

/// The play scene, built over several frames while the fader holds the screen dark.
engine::SceneSteps PlaySceneSteps();
