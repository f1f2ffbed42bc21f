/*
 * Declares the home screen's hiding and its button handler, told apart by name.
 */
#pragma once
#include <string>

#include "platform/scene/component.h"

/// The home screen.
class HomePanel : public engine::Component {
public:
    void SetMoveUI();
    void OnTouchButton(const std::string& name);
};
