#pragma once
#include "platform/scene/component.h"

namespace engine {
class RectTransform;
}

/// Drives the logo scene: its animation calls SetPelloZ and EndFrame, and one second after the
/// end the game moves on to play.
class Logo : public engine::Component {
public:
    engine::RectTransform* m_logoPelloTr = nullptr;  // set in the scene

    void SetPelloZ();
    void EndFrame();
    void InvokeSetState();

protected:
    /// The logo's pictures show nowhere else: they go with the logo.
    void OnDestroy() override;
};
