/*
 * Moves samples from a generator into the ring and hands them out as spans, coordinated by two
 * running counts. Open stores the recipe and publishes Opening; Service then fills the ring before
 * it publishes Streaming, so reading starts with samples in hand. Each side advances its own count
 * with release and loads the other's with acquire, so a sample is written before the count that
 * covers it is seen.
 */
#include "platform/audio/private/sample_stream.h"

#include <algorithm>
#include <utility>

#include "platform/audio/private/pcm16.h"
#include "platform/audio/sound_recipe.h"

namespace engine {

SampleStream::SampleStream() = default;
SampleStream::~SampleStream() = default;

std::span<const int16_t> SampleStream::Peek(int64_t frames) const {
    const int64_t read = m_read.load(std::memory_order_relaxed);
    const int64_t ready = m_write.load(std::memory_order_acquire) - read;
    const int64_t offset = read % kCapacity;
    // With read at 16000 and write at 18048, a request for 1024 gets the 384 up to the ring's end;
    // after Consume the next Peek starts at index 0.
    const int64_t n = std::min({frames, ready, kCapacity - offset});
    return {m_ring.data() + offset, static_cast<size_t>(std::max<int64_t>(n, 0))};
}

bool SampleStream::Open(std::shared_ptr<const SoundRecipe> recipe) {
    if (state() != State::Free) return false;
    m_recipe = std::move(recipe);
    m_state.store(State::Opening, std::memory_order_release);
    return true;
}

bool SampleStream::Service(std::span<float> scratch) {
    switch (state()) {
        case State::Free:
            return false;
        case State::Opening: {
            // No reader looks at the ring before it sees Streaming, so it can be reset here.
            m_generator = m_recipe->Start();
            m_read.store(0, std::memory_order_relaxed);
            m_write.store(0, std::memory_order_relaxed);
            Fill(scratch);
            State expected = State::Opening;
            // A plain store could overwrite a Released set during the fill, and the stream would
            // never be freed.
            m_state.compare_exchange_strong(expected, State::Streaming, std::memory_order_acq_rel);
            return true;  // released meanwhile: freed next time round
        }
        case State::Streaming:
            Fill(scratch);
            return true;
        case State::Released:
            // The generator goes before the recipe it reads from.
            m_generator.reset();
            m_recipe.reset();
            // Comes last, because Open may store a new recipe as soon as it sees Free.
            m_state.store(State::Free, std::memory_order_release);
            return false;
    }
    return false;
}

int64_t SampleStream::writable() const {
    return kCapacity - (m_write.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire));
}

void SampleStream::Fill(std::span<float> scratch) {
    const auto chunk = static_cast<int64_t>(scratch.size());
    // Only whole chunks are written, so unread samples are never overwritten.
    while (writable() >= chunk && state() != State::Released) {
        m_generator->Render(scratch);
        int64_t write = m_write.load(std::memory_order_relaxed);
        for (float s : scratch) m_ring[size_t(write++ % kCapacity)] = ToPcm16(s);
        m_write.store(write, std::memory_order_release);
    }
}

}  // namespace engine
