#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr int kOutputChannels = 2;
// About 23 ms at 44100 Hz: short enough that a tap's sound feels immediate, long enough not to
// starve on a busy desktop.
constexpr int kDeviceBufferFrames = 1024;
}  // namespace

Mixer::Mixer(Options options) : m_voices(static_cast<size_t>(std::max(options.voiceCount, 1))) {
    if (options.openDevice) OpenDevice();
}

Mixer::Mixer() : Mixer(Options{}) {}

Mixer::~Mixer() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("no audio, playing silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = &Mixer::AudioCallback;
    want.userdata = this;
    // No allowed changes: SDL converts our float stereo to whatever the hardware wants.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (m_device == 0) {
        LogWarning(std::string("no audio device, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

void Mixer::AudioCallback(void* userdata, uint8_t* stream, int bytes) {
    static_cast<Mixer*>(userdata)->Render(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(kOutputChannels * sizeof(float)));
}

void Mixer::Update(double realDeltaSeconds) {
    if (m_device != 0 || !(realDeltaSeconds > 0)) return;
    m_pendingFrames += realDeltaSeconds * AudioClip::kSampleRate;
    const double whole = std::floor(m_pendingFrames);
    m_pendingFrames -= whole;
    const auto frames = static_cast<int64_t>(whole);
    if (frames == 0) return;
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && !v.paused) SkipVoice(v, frames);
}

void Mixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * kOutputChannels, 0.0f);
    {
        std::lock_guard lock(m_mutex);
        for (Voice& v : m_voices)
            if (v.active && !v.paused) MixVoice(v, out, frames);
    }
    for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
    const float* samples = voice.clip->samples().data();
    const int64_t length = voice.clip->frames();
    int done = 0;
    while (done < frames) {
        const int n = static_cast<int>(std::min<int64_t>(frames - done, length - voice.position));
        const float* src = samples + voice.position;
        float* dst = out + static_cast<size_t>(done) * kOutputChannels;
        for (int i = 0; i < n; ++i) {
            const float s = src[i] * voice.volume;
            dst[2 * i] += s;
            dst[2 * i + 1] += s;
        }
        voice.position += n;
        done += n;
        if (voice.position == length) {
            if (!voice.loop) {
                voice.active = false;
                return;
            }
            voice.position = 0;
        }
    }
}

void Mixer::SkipVoice(Voice& voice, int64_t frames) {
    const int64_t length = voice.clip->frames();
    const int64_t end = voice.position + frames;
    if (voice.loop)
        voice.position = end % length;
    else if (end >= length)
        voice.active = false;
    else
        voice.position = end;
}

int Mixer::activeVoices() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.active; }));
}

Mixer::Voice* Mixer::FreeVoice() {
    Voice* oldestOneShot = nullptr;
    for (Voice& v : m_voices) {
        if (!v.active) return &v;
        if (v.oneShot && (!oldestOneShot || v.startOrder < oldestOneShot->startOrder)) oldestOneShot = &v;
    }
    // All voices busy: a one-shot that has sounded longest matters least. Set clips (music, loops)
    // are never cut for a new sound.
    return oldestOneShot;
}

void Mixer::Start(uint32_t owner, const std::shared_ptr<const AudioClip>& clip, bool oneShot, bool loop,
                  float volume) {
    if (!clip || clip->frames() == 0) return;
    std::lock_guard lock(m_mutex);
    if (!oneShot) {
        for (Voice& v : m_voices)
            if (v.active && v.owner == owner && !v.oneShot) v.active = false;
    }
    Voice* v = FreeVoice();
    if (!v) return;
    v->clip = clip;
    v->startOrder = ++m_startCounter;
    v->position = 0;
    v->owner = owner;
    v->volume = volume;
    v->active = true;
    v->oneShot = oneShot;
    v->loop = loop && !oneShot;
    v->paused = false;
}

void Mixer::Stop(uint32_t owner, bool keepOneShots) {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && v.owner == owner && !(keepOneShots && v.oneShot)) v.active = false;
}

void Mixer::SetPaused(uint32_t owner, bool paused) {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && v.owner == owner) v.paused = paused;
}

void Mixer::SetLoop(uint32_t owner, bool loop) {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && v.owner == owner && !v.oneShot) v.loop = loop;
}

void Mixer::SetVolume(uint32_t owner, float volume) {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && v.owner == owner) v.volume = volume;
}

bool Mixer::IsPlaying(uint32_t owner) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_voices.begin(), m_voices.end(), [owner](const Voice& v) {
        return v.active && v.owner == owner && !v.oneShot && !v.paused;
    });
}

}  // namespace engine
