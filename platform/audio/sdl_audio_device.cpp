#include "platform/audio/internal/sdl_audio_device.h"

#include <SDL.h>

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/private/alsa_library.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr int kOutputChannels = 2;
// About 23 ms at 44100 Hz: short enough that a tap's sound feels immediate, long enough not to
// starve on a busy desktop.
constexpr int kBufferFrames = 1024;
}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    SdlAudioDevice::Close();
}

bool SdlAudioDevice::OpenThrough(Feed feed, void* userdata, const char* drivers) {
    m_feed = feed;
    m_userdata = userdata;
    if (drivers) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (drivers) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) return NoDevice();
    // A driver that lists no output device cannot open one: skip the attempt, noisy and slow to undo.
    if (SDL_GetNumAudioDevices(0) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return NoDevice();
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // No allowed changes: SDL converts our 16-bit stereo to whatever the hardware wants.
    m_id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (m_id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return NoDevice();
    }
    m_audible = std::string_view(SDL_GetCurrentAudioDriver()) != "dummy";
    return true;
}

void SdlAudioDevice::Start() {
    if (m_id != 0) SDL_PauseAudioDevice(m_id, 0);
}

bool SdlAudioDevice::NoDevice() {
    LogWarning("No sound device: playing silently.");
    return false;
}

void SdlAudioDevice::Close() {
    if (m_id == 0) return;
    SDL_CloseAudioDevice(m_id);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_id = 0;
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    device.m_feed(device.m_userdata, reinterpret_cast<int16_t*>(stream),
                  bytes / static_cast<int>(kOutputChannels * sizeof(int16_t)));
}

}  // namespace engine
