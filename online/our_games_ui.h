#pragma once
#include <string>

#include "platform/scene/component.h"

namespace engine {
class UIText;
}
class PopupCurve;

/// The more-games screen. Until the promotion feeds arrive it opens an empty panel with its
/// description line and a close button.
class OurGamesUI : public engine::Component {
public:
    // Set in the scene.
    engine::UIText* m_descText = nullptr;
    PopupCurve* m_popupCurve = nullptr;

    void ShowOurGamesUI();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
};
