#pragma once
#include "platform/scene/component.h"

namespace engine {

/// The root of a screen-space user interface covering the rendering resolution. Canvases and
/// world renderers are drawn together in sortingOrder; at equal order the world goes first.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
