#pragma once
#include <string>

#include "platform/scene/component.h"

class PopupCurve;

/// How to play: a popup panel with one close button.
class TipPopup : public engine::Component {
public:
    PopupCurve* m_popupCurve = nullptr;  // the tip panel; set in the scene

    void ShowTipPopup();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
};
