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
    /// The confirm keys (Space, Enter, Up, a gamepad's A) press the topmost uncovered default button.
    bool isDefault = false;
    /// The back key (Escape, a gamepad's B) presses the topmost uncovered back button: a popup's close.
    bool isBack = false;
    std::function<void(const std::string&)> onClick;

    /// Whether it takes taps and keys now: it is interactable, and so is every CanvasGroup above it.
    bool IsInteractable() const;
    /// Presses the button as a finished tap would (the bot and tests use it too).
    void Click();

private:
    friend class UISystem;
    bool m_pressed = false;
};

}  // namespace engine
