#include "platform/anim/animation_state.h"

#include <algorithm>

#include "platform/anim/skeleton_data.h"
#include "platform/core/log.h"

namespace engine {

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_clip = nullptr;
    m_complete = false;
    m_time = 0;
    m_nextEvent = 0;
    ++m_version;
}

bool AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) {
        LogWarning("skeleton animation: only track 0 is played, not track " + std::to_string(track));
        return false;
    }
    const SkeletonAnimationClip* clip = m_data ? m_data->FindClip(name) : nullptr;
    if (!clip) {
        LogWarning("skeleton animation: no animation named \"" + name + "\"; keeping \"" +
                   currentAnimationName() + "\"");
        return false;
    }
    m_clip = clip;
    m_loop = loop;
    m_complete = false;
    m_time = 0;
    m_nextEvent = 0;
    ++m_version;
    return true;
}

const std::string& AnimationState::currentAnimationName() const {
    static const std::string kNone;
    return m_clip ? m_clip->name : kNone;
}

void AnimationState::Update(float deltaSeconds) {
    float step = deltaSeconds * std::max(0.0f, timeScale);
    if (!m_clip || step <= 0) return;
    const float duration = m_clip->duration;
    // A clip of no length cannot wrap; it plays once whatever the loop flag says.
    const bool wraps = m_loop && duration > 0;
    if (m_complete && !wraps) return;

    // A callback that sets another animation bumps the version; the old clip's step then ends.
    const uint32_t started = ++m_version;
    const auto keepAlive = m_data;  // a callback may drop the data whose event name it was given
    const SkeletonAnimationClip& clip = *m_clip;
    m_time += step;
    for (;;) {
        float reached = std::min(m_time, duration);
        while (m_nextEvent < clip.events.size() && clip.events[m_nextEvent].time <= reached) {
            const std::string& name = clip.events[m_nextEvent++].name;
            if (onEvent) onEvent(name);
            if (m_version != started) return;
        }
        if (m_time < duration) return;
        m_complete = true;
        if (onComplete) onComplete();
        if (m_version != started) return;
        if (!wraps) {
            m_time = duration;
            return;
        }
        m_time -= duration;
        m_nextEvent = 0;
    }
}

}  // namespace engine
