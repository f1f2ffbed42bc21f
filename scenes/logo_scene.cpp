/*
 * Makes the camera with kLogoNight as its background, then lets BuildLogoScreen fill the same
 * scene; LogoSceneSteps offers both as one building step.
 */
#include "scenes/logo_scene.h"

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "screens/logo/logo_screen.h"

namespace {
void BuildLogo(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.AddComponent<engine::Camera>().backgroundColor = kLogoNight;
    BuildLogoScreen(scene);
}
}  // namespace

engine::SceneSteps LogoSceneSteps() {
    return {BuildLogo};
}
