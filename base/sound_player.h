#pragma once
#include <memory>
#include <vector>

#include "base/custom_enum.h"
#include "platform/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The effects channel: overlapping one-shots and one looped effect on one source.
class SoundPlayer : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> m_audioClip;  // indexed by Sound; set in the scene
    engine::AudioSource* m_audioSource = nullptr;                       // set in the scene

    void PlaySound(CustomEnum::Sound soundIndex, bool isLoop);
    void StopSound();
    void PauseSound();
    void ResumeSound();
    /// 0..1, what is sounding now included.
    void SetVolume(float volume);
};
