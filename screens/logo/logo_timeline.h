#pragma once
#include "platform/scene/component.h"

namespace engine {
class RectTransform;
}
class Logo;

/// The logo's own short animation: the studio mark pops in, Pello peeks out from behind it and
/// hops in front. Points on its timeline call the logo's SetPelloZ and, at the end, EndFrame.
class LogoTimeline : public engine::Component {
public:
    static constexpr float kPelloRiseTime = 0.5f;
    static constexpr float kPelloFrontTime = 1.1f;
    static constexpr float kEndTime = 2.0f;

    Logo* m_logo = nullptr;                   // set in the scene
    engine::RectTransform* m_mark = nullptr;  // set in the scene
    /// Set in the scene where he is wholly hidden behind the settled mark: his rise starts there.
    engine::RectTransform* m_pello = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    float m_time = 0;
    float m_pelloHiddenY = 0;
    bool m_pelloRising = false;
    bool m_pelloInFront = false;
    bool m_ended = false;
};
