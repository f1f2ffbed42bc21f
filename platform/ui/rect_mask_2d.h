#pragma once
#include "platform/scene/component.h"

namespace engine {

/// Cuts what its object's descendants draw, and where they catch touches, to its object's rectangle:
/// the viewport of a scrolling list.
class RectMask2D : public Component {};

}  // namespace engine
