#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AlsaLibrary;

/// The system's sound output through SDL: 16-bit stereo at AudioClip::kSampleRate, fed by a callback
/// on SDL's audio thread.
class AudioDevice {
public:
    /// Fills `frames` interleaved stereo frames. Runs on the audio thread.
    using Feed = void (*)(void* userdata, int16_t* stereo, int frames);

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output, not yet fed. Where there is none (no driver, no device, or it cannot be
    /// opened) it says so in one log line and returns false.
    bool Open(Feed feed, void* userdata);
    /// Starts calling the feed.
    void Start();
    /// Stops the feed (waiting for a running callback to return) and closes the device.
    void Close();
    bool isOpen() const { return m_id != 0; }
    /// False for SDL's dummy driver, which plays into nothing.
    bool audible() const { return m_audible; }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    bool NoDevice();

    std::unique_ptr<AlsaLibrary> m_alsa;  // kept while SDL may call into ALSA
    Feed m_feed = nullptr;
    void* m_userdata = nullptr;
    uint32_t m_id = 0;  // SDL_AudioDeviceID; 0 when closed
    bool m_audible = false;
};

}  // namespace engine
