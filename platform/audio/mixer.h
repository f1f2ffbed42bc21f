#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;

struct MixerOptions {
    /// Open an audio device (float32, 44100 Hz, stereo) whose callback mixes and advances playback.
    /// Without one, playback advances only through Update, which keeps tests deterministic.
    bool openDevice = true;
    /// Fixed number of voices: everything that may sound at once, set clips and one-shots together.
    int voiceCount = 32;
};

/// Our own small mixer on SDL audio. It owns a fixed pool of voices, so starting a sound never
/// allocates. Sounds are started through AudioChannel. When the device cannot be opened (no driver,
/// no hardware) the mixer stays silent and the game goes on: playback positions then advance with
/// Update, so sounds still end on time.
///
/// A mixer must outlive its channels. State shared with the audio callback is guarded by one mutex,
/// held only while a buffer is mixed or a voice is changed.
class Mixer {
public:
    using Options = MixerOptions;

    explicit Mixer(Options options);
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// True when an audio device is open and its callback is advancing playback.
    bool deviceOpen() const { return m_device != 0; }

    /// Called once per frame with real (unscaled) time. Without a device it advances every playing
    /// voice by that time; with a device the callback does so and this does nothing.
    void Update(double realDeltaSeconds);

    /// Mixes the next `frames` stereo frames (interleaved left, right) into `out`, clamped to -1..1,
    /// and advances playback by as much. The device callback uses it; call it directly only when no
    /// device is open (offline rendering, tests).
    void Render(float* out, int frames);

    /// Number of voices sounding or paused, one-shots included.
    int activeVoices() const;

private:
    friend class AudioChannel;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        uint64_t startOrder = 0;  // lower started earlier; the oldest one-shot is stolen first
        int64_t position = 0;     // next frame to play
        uint32_t owner = 0;       // the channel that started it
        float volume = 1;
        bool active = false;
        bool oneShot = false;
        bool loop = false;
        bool paused = false;
    };

    // Channel operations, called on the main thread by AudioChannel.
    uint32_t NewChannelId() { return ++m_lastChannelId; }
    void Start(uint32_t owner, const std::shared_ptr<const AudioClip>& clip, bool oneShot, bool loop,
               float volume);
    void Stop(uint32_t owner, bool keepOneShots);
    void SetPaused(uint32_t owner, bool paused);
    void SetLoop(uint32_t owner, bool loop);
    void SetVolume(uint32_t owner, float volume);
    bool IsPlaying(uint32_t owner) const;

    void OpenDevice();
    Voice* FreeVoice();
    static void MixVoice(Voice& voice, float* out, int frames);
    static void SkipVoice(Voice& voice, int64_t frames);
    static void AudioCallback(void* userdata, uint8_t* stream, int bytes);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    uint64_t m_startCounter = 0;
    uint32_t m_lastChannelId = 0;
    uint32_t m_device = 0;       // SDL_AudioDeviceID; 0 when none is open
    double m_pendingFrames = 0;  // fraction of a frame carried between Updates
};

}  // namespace engine
