/*
 * Declares showing the pause screen and handling its buttons by name.
 */
#pragma once
#include <string>

#include "platform/scene/component.h"

/// The pause screen.
class PauseUI : public engine::Component {
public:
    void ShowPauseUI();
    void OnTouchButton(const std::string& name);
};
