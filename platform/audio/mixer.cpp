/*
 * Mixes a fixed set of voices into one mono buffer and writes each limited sample to both stereo
 * channels. Start fills a voice, and rendering pulls its samples from the clip or from a stream
 * opened by the synthesis worker. Without a worker nothing is synthesised, and voices lacking
 * samples only move forward in time, driven by Update or, with an inaudible device, by the
 * device's callback. Game calls and the audio thread share the voices under m_mutex; streams that
 * could not be opened at once are retried from Update.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/private/pcm16.h"
#include "platform/audio/private/sample_stream.h"
#include "platform/audio/private/soft_limiter.h"
#include "platform/audio/private/synthesis_worker.h"

namespace engine {

namespace {
// Longer requests are mixed in pieces of this many frames.
constexpr int kBlockFrames = 4096;
// A one-shot that has not started by then would come too late to belong to what caused it.
constexpr int64_t kOneShotPatienceFrames = AudioClip::kSampleRate / 10;
}  // namespace

Mixer::Mixer(Options options, std::unique_ptr<AudioDevice> device)
    : m_voices(static_cast<size_t>(std::max(options.voiceCount, 1))),
      m_mono(kBlockFrames),
      m_output(options.output) {
    // An offline mixer renders without a device, so it needs its worker from the start.
    if (m_output == MixerOutput::Offline) m_worker = std::make_unique<SynthesisWorker>();
    OpenDevice(std::move(device));
}

void Mixer::OpenDevice(std::unique_ptr<AudioDevice> device) {
    // A device that fails to open is dropped here and the mixer stays silent; a later call may
    // bring another.
    if (m_output != MixerOutput::Device || m_device || !device || !device->Open(&Mixer::Feed, this)) return;
    m_device = std::move(device);
    if (m_device->audible() && !m_worker) {
        m_worker = std::make_unique<SynthesisWorker>();
        // What the silent mixer started in the moments before is made now, and sounds from its start.
        std::lock_guard lock(m_mutex);
        for (Voice& v : m_voices) {
            if (!v.active) continue;
            v.position = 0;
            v.waited = 0;
            if (v.clip->streamed()) {
                v.stream = m_worker->OpenStream(*v.clip);
                if (!v.stream) m_streamWanted = true;
            } else {
                m_worker->Load(v.clip);
            }
        }
    }
    // Started last, so the first callback finds the worker and the streams in place.
    m_device->Start();
}

Mixer::~Mixer() {
    // The callback stops before the streams it reads go with the worker.
    if (m_device) m_device->Close();
    m_device.reset();
}

bool Mixer::deviceOpen() const {
    return m_device != nullptr;
}

void Mixer::Feed(void* self, int16_t* stereo, int frames) {
    static_cast<Mixer*>(self)->Render(stereo, frames);
}

void Mixer::Update(double realDeltaSeconds) {
    // Cleared before the attempt, so a retry requested by AttachStreams survives to the next
    // update. The flag is raised only where a worker exists.
    if (m_streamWanted.exchange(false)) AttachStreams();
    if (m_device || m_worker || !(realDeltaSeconds > 0)) return;
    // Whole frames are skipped and the fraction is kept: 0.0001 s is 4.41 frames, so 4 pass now
    // and 0.41 counts next time.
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
    RenderBlocks(out, frames, [](float mixed) { return SoftLimiter::Apply(mixed); });
}

void Mixer::Render(int16_t* out, int frames) {
    RenderBlocks(out, frames, [](float mixed) { return ToPcm16(SoftLimiter::Apply(mixed)); });
}

template <class Sample, class Output>
void Mixer::RenderBlocks(Sample* out, int frames, Output output) {
    // 10000 frames become blocks of 4096, 4096 and 1808. The blocks share m_mono, which is read
    // outside the lock, so only one thread may render at a time.
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, kBlockFrames);
        MixBlock(m_mono.data(), n);
        Sample* dst = out + static_cast<size_t>(done) * 2;
        for (size_t i = 0; i < size_t(n); ++i) dst[2 * i] = dst[2 * i + 1] = output(m_mono[i]);
        done += n;
    }
}

void Mixer::MixBlock(float* mono, int frames) {
    std::fill(mono, mono + frames, 0.0f);
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && !v.paused) MixVoice(v, mono, frames);
}

void Mixer::MixVoice(Voice& voice, float* mono, int frames) {
    const float gain = voice.volume * kHeadroom / kPcm16Scale;
    const int64_t length = voice.clip->frames();
    int done = 0;
    // One block may take several rounds: a request stops at the clip's end, and a looping voice
    // then goes on from its start. With 100 frames left of a 1000-frame loop, a 512-frame block
    // takes 100 and then 412.
    while (done < frames) {
        const std::span<const int16_t> src =
            NextSamples(voice, std::min<int64_t>(frames - done, length - voice.position));
        if (src.empty()) {
            Wait(voice, frames - done);
            return;
        }
        float* dst = mono + done;
        for (size_t i = 0; i < src.size(); ++i) dst[i] += float(src[i]) * gain;
        if (voice.stream) voice.stream->Consume(int64_t(src.size()));
        voice.position += int64_t(src.size());
        done += int(src.size());
        if (voice.position == length) {
            if (!voice.loop) {
                EndVoice(voice);
                return;
            }
            voice.position = 0;
        }
    }
}

// An empty result means that no samples are ready, and the caller then waits. The caller keeps
// position plus frames within the clip, so the subspan is in range.
std::span<const int16_t> Mixer::NextSamples(const Voice& voice, int64_t frames) const {
    if (!voice.clip->streamed()) {
        const std::span<const int16_t> all = voice.clip->samples();
        if (all.empty()) return {};
        return all.subspan(size_t(voice.position), size_t(frames));
    }
    if (!voice.stream || voice.stream->state() != SampleStream::State::Streaming) return {};
    return voice.stream->Peek(frames);
}

void Mixer::Wait(Voice& voice, int64_t frames) {
    // Nothing makes samples for a silent mixer: time goes on as if they had played.
    if (!m_worker) {
        SkipVoice(voice, frames);
        return;
    }
    // The limit is 4410 frames: in blocks of 1024, an unstarted one-shot has waited 4096 after the
    // fourth and is ended in the fifth, at 5120.
    voice.waited += frames;
    // Only a one-shot that has not begun: one that ran dry mid-way goes on once its samples come.
    if (voice.oneShot && voice.position == 0 && voice.waited > kOneShotPatienceFrames) EndVoice(voice);
}

// The clip reference stays until the voice is reused, so ending a voice on the audio thread does
// not free a clip.
void Mixer::EndVoice(Voice& voice) {
    voice.active = false;
    if (voice.stream) voice.stream->Release();
    voice.stream = nullptr;
}

void Mixer::SkipVoice(Voice& voice, int64_t frames) {
    const int64_t length = voice.clip->frames();
    // A loop of 1000 frames at 900, moved by 250, lands on 1150 % 1000 = 150. Start refuses empty
    // clips, so the length is not zero.
    const int64_t end = voice.position + frames;
    if (voice.loop)
        voice.position = end % length;
    else if (end >= length)
        EndVoice(voice);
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
    // The worker is asked before the lock is taken, so the audio thread is not held up by it; the
    // stream must then be released if no voice can be had.
    SampleStream* stream = nullptr;
    if (m_worker) {
        if (clip->streamed()) {
            stream = m_worker->OpenStream(*clip);
            if (!stream) m_streamWanted = true;
        } else {
            m_worker->Load(clip);
        }
    }
    std::lock_guard lock(m_mutex);
    // Ending the owner's earlier set clip first frees its voice, so a restart finds one even when
    // all others hold set clips.
    if (!oneShot) {
        for (Voice& v : m_voices)
            if (v.active && v.owner == owner && !v.oneShot) EndVoice(v);
    }
    Voice* v = FreeVoice();
    if (!v) {
        if (stream) stream->Release();
        return;
    }
    EndVoice(*v);
    v->clip = clip;
    v->stream = stream;
    v->startOrder = ++m_startCounter;
    v->position = 0;
    v->waited = 0;
    v->owner = owner;
    v->volume = volume;
    v->active = true;
    v->oneShot = oneShot;
    v->loop = loop && !oneShot;
    v->paused = false;
}

void Mixer::AttachStreams() {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices) {
        if (!v.active || v.stream || !v.clip->streamed()) continue;
        v.stream = m_worker->OpenStream(*v.clip);
        if (!v.stream) m_streamWanted = true;
    }
}

void Mixer::Stop(uint32_t owner, bool keepOneShots) {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices)
        if (v.active && v.owner == owner && !(keepOneShots && v.oneShot)) EndVoice(v);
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
    // A set clip still waiting for its samples is active and counts as playing.
    return std::any_of(m_voices.begin(), m_voices.end(), [owner](const Voice& v) {
        return v.active && v.owner == owner && !v.oneShot && !v.paused;
    });
}

}  // namespace engine
