#include "screens/logo/logo_timeline.h"

#include <cmath>

#include "platform/core/animation_curve.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "screens/logo/logo.h"

namespace {
// The mark overshoots a little as it pops in.
const engine::AnimationCurve kMarkScale{{0, 0, 0, 6}, {0.35f, 1.12f, 0, 0}, {0.55f, 1, 0, 0}};
// Pello rises from behind the mark until his head and shoulders are over it, then drops in front of it
// with a small hop; pixels above the place where he hides.
const engine::AnimationCurve kPelloRise{{LogoTimeline::kPelloRiseTime, 0, 0, 0},
                                        {LogoTimeline::kPelloFrontTime, 140, 0, 0},
                                        {1.4f, 60, 0, 0},
                                        {1.6f, 80, 0, 0},
                                        {1.75f, 60, 0, 0}};
}  // namespace

void LogoTimeline::Start() {
    // While the mark pops in it is smaller than he is: he stays out of sight until his rise begins.
    if (!m_pello) return;
    m_pelloHiddenY = m_pello->anchoredPosition.y;
    m_pello->gameObject().SetActive(false);
}

void LogoTimeline::Update() {
    m_time += engine().time().deltaTime();
    if (m_mark) {
        float s = kMarkScale.Evaluate(m_time);
        m_mark->transform().SetLocalScale({s, s, 1});
    }
    if (m_pello && !m_pelloRising && m_time >= kPelloRiseTime) {
        m_pelloRising = true;
        m_pello->gameObject().SetActive(true);
    }
    if (m_pello) m_pello->anchoredPosition.y = m_pelloHiddenY + kPelloRise.Evaluate(m_time);
    if (!m_pelloInFront && m_time >= kPelloFrontTime) {
        m_pelloInFront = true;
        if (m_logo) m_logo->SetPelloZ();
    }
    if (!m_ended && m_time >= kEndTime) {
        m_ended = true;
        if (m_logo) m_logo->EndFrame();
    }
}
