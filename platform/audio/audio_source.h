#pragma once
#include <memory>

#include "platform/audio/audio_channel.h"
#include "platform/scene/component.h"

namespace engine {

/// A component that plays clips on the engine's mixer: one set clip (looped or once) and
/// overlapping one-shots. Destroying it silences it.
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { channel().SetClip(std::move(clip)); }
    const std::shared_ptr<const AudioClip>& clip() { return channel().clip(); }
    void SetLoop(bool loop) { channel().SetLoop(loop); }
    bool loop() { return channel().loop(); }
    void SetVolume(float volume) { channel().SetVolume(volume); }
    float volume() { return channel().volume(); }
    void Play() { channel().Play(); }
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip) { channel().PlayOneShot(clip); }
    void Stop() { channel().Stop(); }
    void Pause() { channel().Pause(); }
    void UnPause() { channel().UnPause(); }
    /// True while the set clip sounds; false once it ended, stopped or while paused.
    bool IsPlaying() { return channel().IsPlaying(); }

protected:
    void OnDestroy() override { m_channel.reset(); }

private:
    AudioChannel& channel();
    std::unique_ptr<AudioChannel> m_channel;
};

}  // namespace engine
