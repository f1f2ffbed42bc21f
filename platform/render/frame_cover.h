#pragma once
#include <cstdint>

namespace engine {

class DrawList;

/// The first vertex worth drawing: everything before a flat, fully opaque quad that covers the whole
/// `width` x `height` frame is hidden by it (a scene change's fader at full strength), so drawing can
/// start at the last such quad. 0 when no quad covers the frame.
uint32_t FirstVisibleVertex(const DrawList& list, float width, float height);

}  // namespace engine
