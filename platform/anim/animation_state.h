#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct SkeletonData;
struct SkeletonAnimationClip;

/// Plays one clip of a skeleton at a time (track 0), looped or once, and reports its timeline
/// events and completions. Callbacks may set a new animation; the rest of the old one's step is
/// then dropped.
class AnimationState {
public:
    /// Multiplies the time the owner feeds in; 0 freezes playback.
    float timeScale = 1;
    /// Called with the event's name each time playback passes an event's time: once per pass,
    /// also when a loop wraps or one step passes several events.
    std::function<void(const std::string& eventName)> onEvent;
    /// Called each time playback reaches the clip's end: once for a clip played once, at every
    /// wrap for a looped one.
    std::function<void()> onComplete;

    /// The skeleton whose clips are played; drops the current animation.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    /// Starts the named clip from its beginning, even when it is the one playing. Only track 0
    /// exists. An unknown name logs a warning, keeps the current animation and returns false.
    bool SetAnimation(int track, const std::string& name, bool loop);
    /// Advances playback by `deltaSeconds` × timeScale.
    void Update(float deltaSeconds);

    /// The playing clip's name; empty when none is set.
    const std::string& currentAnimationName() const;
    const SkeletonAnimationClip* currentClip() const { return m_clip; }
    /// Seconds into the current pass of the clip.
    float time() const { return m_time; }
    bool loop() const { return m_loop; }
    /// True once the clip has been played to its end at least once; a clip played once then holds
    /// its last frame.
    bool IsComplete() const { return m_complete; }
    /// Changes whenever the pose may have changed, so a pose is recomputed only when needed.
    uint32_t version() const { return m_version; }

private:
    std::shared_ptr<const SkeletonData> m_data;
    const SkeletonAnimationClip* m_clip = nullptr;
    bool m_loop = false;
    bool m_complete = false;
    float m_time = 0;
    size_t m_nextEvent = 0;  // the first event of this pass not yet fired
    uint32_t m_version = 0;
};

}  // namespace engine
