#include "ui/logo_timeline.h"

#include <cmath>

#include "platform/core/animation_curve.h"
#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"
#include "ui/logo.h"

namespace {
// The mark overshoots a little as it pops in.
const engine::AnimationCurve kMarkScale{{0, 0, 0, 6}, {0.35f, 1.12f, 0, 0}, {0.55f, 1, 0, 0}};
// Pello rises from behind the mark, then drops in front of it with a small hop.
const engine::AnimationCurve kPelloRise{
    {0.5f, -40, 0, 0}, {1.1f, 150, 0, 0}, {1.4f, 70, 0, 0}, {1.6f, 90, 0, 0}, {1.75f, 70, 0, 0}};
}  // namespace

void LogoTimeline::Update() {
    m_time += engine().time().deltaTime();
    if (m_mark) {
        float s = kMarkScale.Evaluate(m_time);
        m_mark->transform().SetLocalScale({s, s, 1});
    }
    if (m_pello) m_pello->anchoredPosition.y = kPelloRise.Evaluate(m_time);
    if (!m_pelloInFront && m_time >= kPelloFrontTime) {
        m_pelloInFront = true;
        if (m_logo) m_logo->SetPelloZ();
    }
    if (!m_ended && m_time >= kEndTime) {
        m_ended = true;
        if (m_logo) m_logo->EndFrame();
    }
}
