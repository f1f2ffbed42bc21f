#pragma once
#include <string>

#include "platform/scene/component.h"

class PopupCurve;
class ScrollView;

/// The credits: the game's name and version, that one key plays it, and every library and font of the
/// build with its version, licence and copyright holder, in a list that scrolls by wheel, finger, or
/// the Up and Down keys. The back key closes it.
class CreditsUI : public engine::Component {
public:
    // Set in the scene.
    PopupCurve* m_popupCurve = nullptr;
    ScrollView* m_scrollView = nullptr;

    void ShowCreditsUI();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
    void Update() override;
};
