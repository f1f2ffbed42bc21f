#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class Mixer;

/// One sound source on a Mixer, as game engines have: a set clip that plays once or loops, and
/// overlapping one-shots on top of it. Main thread only; must not outlive its mixer.
///
/// Like common engines, a paused channel reports not playing; UnPause resumes where it stood.
class AudioChannel {
public:
    explicit AudioChannel(Mixer& mixer);
    /// Stops everything the channel is sounding.
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Changing the clip stops the set clip (one-shots go on); Play starts the new one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    /// Takes effect at once, also on the clip now playing.
    void SetLoop(bool loop);
    bool loop() const { return m_loop; }
    /// 0..1, for the set clip and the one-shots, those already sounding included.
    void SetVolume(float volume);
    float volume() const { return m_volume; }

    /// (Re)starts the set clip from its beginning, also when paused. Nothing without a clip.
    void Play();
    /// Plays a clip once over whatever sounds; it does not replace the set clip, and several may
    /// sound together. When all the mixer's voices are busy, the oldest one-shot gives way.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
    /// Stops the set clip and this channel's one-shots.
    void Stop();
    /// Holds the set clip and the one-shots where they are. Sounds started afterwards do play.
    void Pause();
    void UnPause();
    /// True while the set clip is sounding: false when it has ended, was stopped, or is paused.
    /// One-shots do not count.
    bool IsPlaying() const;

private:
    Mixer* m_mixer;
    uint32_t m_id;
    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
};

}  // namespace engine
