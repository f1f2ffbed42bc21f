#pragma once
#include "platform/scene/scene_manager.h"

/// The studio logo, played once at start-up before the play scene.
engine::SceneSteps LogoSceneSteps();
