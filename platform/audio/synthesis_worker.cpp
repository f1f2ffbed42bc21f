#include "platform/audio/private/synthesis_worker.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/audio_clip.h"
#include "platform/audio/private/pcm16.h"
#include "platform/audio/sound_recipe.h"

namespace engine {

namespace {
// About 46 ms of sound a chunk.
constexpr size_t kChunkFrames = 2048;
// The audio callback cannot wake the thread (it must not lock), so while anything streams the thread
// looks every few milliseconds: far less than the ring holds.
constexpr auto kStreamPoll = std::chrono::milliseconds(10);
// Every clip of a game, queued without allocating.
constexpr size_t kQueueReserve = 64;
}  // namespace

SynthesisWorker::SynthesisWorker() : m_scratch(kChunkFrames) {
    m_queue.reserve(kQueueReserve);
    m_thread = std::thread([this] { Run(); });
}

SynthesisWorker::~SynthesisWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        for (const auto& clip : m_queue) clip->AbandonLoad();
        m_queue.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

void SynthesisWorker::Load(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip->ClaimLoad()) return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(clip);
    }
    m_wake.notify_one();
}

SampleStream* SynthesisWorker::OpenStream(const AudioClip& clip) {
    for (SampleStream& stream : m_streams) {
        if (stream.Open(clip.recipe())) {
            Wake();
            return &stream;
        }
    }
    return nullptr;
}

void SynthesisWorker::Wake() {
    {
        std::lock_guard lock(m_mutex);
        m_poked = true;
    }
    m_wake.notify_one();
}

void SynthesisWorker::Run() {
    bool streaming = false;
    for (;;) {
        std::shared_ptr<const AudioClip> clip;
        {
            std::unique_lock lock(m_mutex);
            const auto ready = [this] { return m_quit || m_poked || !m_queue.empty(); };
            if (streaming)
                m_wake.wait_for(lock, kStreamPoll, ready);
            else
                m_wake.wait(lock, ready);
            if (m_quit) return;
            m_poked = false;
            if (!m_queue.empty()) {
                // The latest request first: it is the one about to be heard.
                clip = std::move(m_queue.back());
                m_queue.pop_back();
            }
        }
        // Streams first: a stream running dry is heard, a clip made a little later is not.
        streaming = ServiceStreams();
        if (clip) Make(*clip);
    }
}

bool SynthesisWorker::ServiceStreams() {
    bool busy = false;
    for (SampleStream& stream : m_streams) busy |= stream.Service(m_scratch);
    return busy;
}

void SynthesisWorker::Make(const AudioClip& clip) {
    std::vector<float> mono(size_t(clip.frames()));
    clip.recipe()->Start()->Render(mono);
    std::vector<int16_t> samples(mono.size());
    std::transform(mono.begin(), mono.end(), samples.begin(), ToPcm16);
    clip.FinishLoad(std::move(samples));
}

}  // namespace engine
