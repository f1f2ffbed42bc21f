/*
 * Converts points between rendering pixels and world units around the camera's position, which
 * sits at the centre of the frame. Both directions take their scale from the display's current
 * height, so a converted point holds only until the camera or the resolution changes.
 */
#include "platform/render/camera.h"

#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace engine {

namespace {
// The default size of 5.68 at a height of 1136 gives 1136 / 11.36 = 100 pixels per unit.
float PixelsPerUnit(const Camera& c, float screenHeight) {
    return screenHeight / (2.0f * c.orthographicSize);
}
}  // namespace

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Display& g = world().Get<Display>();
    float ppu = PixelsPerUnit(*this, float(g.height()));
    Vector2 c = transform().position().xy();
    return {c.x + (screen.x - g.width() * 0.5f) / ppu, c.y + (screen.y - g.height() * 0.5f) / ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 worldPoint) const {
    const Display& g = world().Get<Display>();
    float ppu = PixelsPerUnit(*this, float(g.height()));
    Vector2 c = transform().position().xy();
    return {(worldPoint.x - c.x) * ppu + g.width() * 0.5f, (worldPoint.y - c.y) * ppu + g.height() * 0.5f};
}

}  // namespace engine
