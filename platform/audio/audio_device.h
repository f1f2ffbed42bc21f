#pragma once
#include <cstdint>

namespace engine {

/// The system's sound output: 16-bit stereo at AudioClip::kSampleRate, fed by a callback on the
/// output's own thread. Back ends: SdlAudioDevice, and DesktopAudioDevice on a Linux desktop; a launch
/// without sound has none, and its mixer plays silently.
class AudioDevice {
public:
    /// Fills `frames` interleaved stereo frames. Runs on the audio thread.
    using Feed = void (*)(void* userdata, int16_t* stereo, int frames);

    AudioDevice() = default;
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output, not yet fed. Where there is none (no driver, no device, or it cannot be
    /// opened) it says so in one log line and returns false.
    virtual bool Open(Feed feed, void* userdata) = 0;
    /// Starts calling the feed.
    virtual void Start() = 0;
    /// Stops the feed (waiting for a running callback to return) and closes the device.
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
    /// False for an output that plays into nothing (SDL's dummy driver): nobody hears it.
    virtual bool audible() const = 0;
};

}  // namespace engine
