#include "base/config.h"
#include "base/game_manager.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/collision_tags.h"
#include "play/play_builders.h"
#include "play/play_camera.h"
#include "play/play_scene.h"

namespace {
// The camera's boxes reach this far past the view on every side, so nothing slips round them.
constexpr float kBoxReach = 2;
// Thickness of the catching boxes.
constexpr float kBoxThickness = 1;

engine::Transform& MakeBox(engine::GameObject& camera, const char* name, const char* tag,
                           const engine::BoxDef& box) {
    engine::GameObject& object = camera.CreateChild(name);
    object.SetTag(tag);
    object.AddComponent<engine::BoxCollider2D>(box);
    return object.transform();
}
}  // namespace

void BuildPlayWorld(engine::Scene& scene, PlayScene& play) {
    float width = GameManager::Instance().ScreenRectX();
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    // The view spans world x 0 to the screen's width; its bottom edge lies one carpet step under the first
    // carpet, where a landing's follow would put it.
    cameraObject.transform().SetLocalPosition(
        {width * 0.5f, Config::SCREEN_HALF_RECT_Y - Config::CARPET_Y, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = Config::SCREEN_HALF_RECT_Y;
    camera.backgroundColor = engine::Color::FromBytes(0x14, 0x10, 0x36);

    auto& playCamera = cameraObject.AddComponent<PlayCamera>();
    playCamera.m_camera = &camera;
    playCamera.m_animCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The play camera puts the boxes in place on its first frame. The bottom box hangs under the view's
    // bottom edge, so Pello is caught as his soles leave the view; the side boxes stand the whole height.
    float viewHeight = 2 * Config::SCREEN_HALF_RECT_Y;
    const engine::BoxDef bottom{.size = {width + 2 * kBoxReach, kBoxThickness},
                                .offset = {0, -kBoxThickness * 0.5f},
                                .isTrigger = true};
    const engine::BoxDef side{.size = {kBoxThickness, viewHeight + 2 * kBoxReach}, .isTrigger = true};
    playCamera.m_gameOverTr[0] = &MakeBox(cameraObject, "GameOverBox", CollisionTag::GAMEOVER_BOX, bottom);
    playCamera.m_gameOverTr[1] =
        &MakeBox(cameraObject, "GameOverBoxLeft", CollisionTag::GAMEOVER_BOX_SIDE, side);
    playCamera.m_gameOverTr[2] =
        &MakeBox(cameraObject, "GameOverBoxRight", CollisionTag::GAMEOVER_BOX_SIDE, side);
    play.m_playCamera = &playCamera;
}
