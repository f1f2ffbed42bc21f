#pragma once
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace engine {

/// A named button: a press that starts and ends on its graphic calls onClick with its name.
/// Screens wire onClick to their OnTouchButton, as an editor would.
class UIButton : public Component {
public:
    std::string buttonName;
    bool interactable = true;
    std::function<void(const std::string&)> onClick;

    /// Presses the button as a finished tap would (the bot and tests use it too).
    void Click();
    bool isPressed() const { return m_pressed; }

private:
    friend class UISystem;
    bool m_pressed = false;
};

}  // namespace engine
