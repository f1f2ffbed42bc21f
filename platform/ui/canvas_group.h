#pragma once
#include "platform/scene/component.h"

namespace engine {

/// Switches the buttons of its object and of all its descendants off for input, together: while it is
/// not interactable none of them takes a tap or a key. They are drawn as usual.
class CanvasGroup : public Component {
public:
    bool interactable = true;
};

}  // namespace engine
