#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_device.h"

namespace engine {

class AudioClip;
class SampleStream;
class SynthesisWorker;

enum class MixerOutput {
    /// The sound output the mixer is given; Silent when none is given or it cannot be opened.
    Device,
    /// No device: the owner calls Render (offline rendering, tests, benchmarks). Clips are made as
    /// for a device.
    Offline,
    /// Nothing is heard: playback advances with Update and no clip is synthesised.
    Silent,
};

struct MixerOptions {
    MixerOutput output = MixerOutput::Device;
    /// Fixed number of voices: everything that may sound at once, set clips and one-shots together.
    int voiceCount = 32;
};

/// Our own small mixer, on any AudioDevice. It owns a fixed pool of voices, so starting a sound never
/// allocates. Sounds are started through AudioChannel.
///
/// Clips made from recipes are synthesised on a worker thread when first played, and only by a mixer
/// that is heard (a device other than SDL's dummy, or offline rendering). A clip that is not made yet
/// waits silently at its start and plays once it is ready; a one-shot that cannot start within a tenth
/// of a second is skipped, as it would come too late to belong to what caused it. When the device
/// cannot be opened the mixer is silent and the game goes on: playback positions then advance with
/// Update, so sounds still end on time.
///
/// The voices are summed in float with fixed headroom, and a soft limiter keeps any pile-up of sounds
/// below full scale before the 16-bit output.
///
/// A mixer must outlive its channels. State shared with the audio callback is guarded by one mutex,
/// held only while a buffer is mixed or a voice is changed.
class Mixer {
public:
    using Options = MixerOptions;
    /// Every voice is scaled by this before the limiter: one loud sound alone passes untouched.
    static constexpr float kHeadroom = 0.5f;

    /// Plays through `device` with the Device output.
    explicit Mixer(Options options, std::unique_ptr<AudioDevice> device = nullptr);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Plays through `device` from now on, with the Device output and none open yet; a device that cannot
    /// be opened leaves the mixer silent. What it was playing starts again, heard.
    void OpenDevice(std::unique_ptr<AudioDevice> device);
    /// True when an audio device is open and its callback is advancing playback.
    bool deviceOpen() const;
    /// True when clips are made for playing (a device that is heard, or offline rendering).
    bool synthesizes() const { return m_worker != nullptr; }

    /// Called once per frame with real (unscaled) time. A silent mixer advances every playing voice by
    /// that time; otherwise the rendering does, and this only hands waiting music a stream.
    void Update(double realDeltaSeconds);

    /// Mixes the next `frames` stereo frames (interleaved left, right) and advances playback by as
    /// much. The device callback uses the 16-bit form; call these directly only when no device is open.
    void Render(float* out, int frames);
    void Render(int16_t* out, int frames);

    /// Number of voices sounding, paused or waiting for their samples, one-shots included.
    int activeVoices() const;

private:
    friend class AudioChannel;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        SampleStream* stream = nullptr;  // feeds a streamed clip on a mixer that synthesises
        uint64_t startOrder = 0;         // lower started earlier; the oldest one-shot is stolen first
        int64_t position = 0;            // next frame to play
        int64_t waited = 0;              // frames spent waiting for samples
        uint32_t owner = 0;              // the channel that started it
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

    Voice* FreeVoice();
    void AttachStreams();
    /// Mixes in blocks and writes each mixed sample through `output` to both channels.
    template <class Sample, class Output>
    void RenderBlocks(Sample* out, int frames, Output output);
    void MixBlock(float* mono, int frames);
    void MixVoice(Voice& voice, float* mono, int frames);
    std::span<const int16_t> NextSamples(const Voice& voice, int64_t frames) const;
    void Wait(Voice& voice, int64_t frames);
    static void EndVoice(Voice& voice);
    static void SkipVoice(Voice& voice, int64_t frames);
    static void Feed(void* self, int16_t* stereo, int frames);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<float> m_mono;  // one block of the mix, before it is spread to both channels
    uint64_t m_startCounter = 0;
    uint32_t m_lastChannelId = 0;
    double m_pendingFrames = 0;                 // fraction of a frame carried between Updates
    std::atomic<bool> m_streamWanted{false};    // a streamed voice found every stream in use
    MixerOutput m_output;
    std::unique_ptr<AudioDevice> m_device;      // null unless one is open
    std::unique_ptr<SynthesisWorker> m_worker;  // null on a silent mixer
};

}  // namespace engine
