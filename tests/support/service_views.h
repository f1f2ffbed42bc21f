#pragma once
#include <string>

#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"

namespace test_support {

/// The active root object named `name` in the persistent scene (where services draw their views).
inline engine::GameObject* FindServiceView(engine::Engine& engine, const std::string& name) {
    for (engine::Transform* root : engine.scenes().persistentScene().rootTransforms()) {
        engine::GameObject& object = root->gameObject();
        if (object.name() == name && object.activeSelf() && !object.isDestroyed()) return &object;
    }
    return nullptr;
}

/// The button named `name` anywhere under `root`.
inline engine::UIButton* FindButton(engine::GameObject& root, const std::string& name) {
    std::vector<engine::UIButton*> buttons;
    root.GetComponentsInChildren(buttons);
    for (engine::UIButton* button : buttons)
        if (button->buttonName == name) return button;
    return nullptr;
}

}  // namespace test_support
