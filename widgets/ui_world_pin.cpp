#include "widgets/ui_world_pin.h"

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

void UIWorldPin::LateUpdate() {
    // The element's layout is last frame's, which is where it was drawn and where it stays.
    engine::Rect r = m_target->rect();
    engine::Vector2 middle = m_target->localToCanvas().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    engine::Vector2 world = m_camera->ScreenToWorldPoint(middle);
    transform().SetPosition({world.x, world.y, transform().position().z});
}
