#pragma once
#include <memory>
#include <vector>

#include "base/custom_enum.h"
#include "platform/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The music channel, with at most one delayed start pending.
class BgmPlayer : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> m_audioClip;  // indexed by BGM; set in the scene
    engine::AudioSource* m_audioSource = nullptr;                       // set in the scene

    void PlayBGM(CustomEnum::BGM bgmIndex, bool isLoop);
    void PlayBGMDelay(CustomEnum::BGM bgmIndex, bool isLoop, float time);
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    /// 0..1, what is sounding now included.
    void SetVolume(float volume);
    std::shared_ptr<const engine::AudioClip> GetClip(CustomEnum::BGM bgmIndex) const;
    bool HasPendingStart() const;

private:
    engine::Routine CPlayBGMDelay(CustomEnum::BGM bgmIndex, bool isLoop, float time);

    engine::RoutineHandle m_bgmDelayRoutine;
};
