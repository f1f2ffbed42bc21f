#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class SoundGenerator;
class SoundRecipe;

/// The samples of one playing streamed clip, made ahead of where it plays: a ring that the synthesis
/// thread writes and the audio callback reads, without a lock between them.
///
/// Who may do what is set by the state: the main thread opens a free stream, the synthesis thread
/// starts it and keeps it filled, whoever ends the voice releases it (main thread or audio callback),
/// and the synthesis thread then frees it for reuse.
class SampleStream {
public:
    enum class State { Free, Opening, Streaming, Released };
    /// About 0.37 s: several chunks ahead, so a late synthesis thread is not heard.
    static constexpr int kCapacity = 16384;

    SampleStream();
    ~SampleStream();

    State state() const { return m_state.load(std::memory_order_acquire); }

    // Reader side (audio callback), while Streaming.
    /// The next samples in order, at most `frames` of them; fewer where the ring wraps or runs dry.
    std::span<const int16_t> Peek(int64_t frames) const;
    void Consume(int64_t frames) {
        m_read.store(m_read.load(std::memory_order_relaxed) + frames, std::memory_order_release);
    }
    /// Ends the reading: the synthesis thread will free the stream.
    void Release() { m_state.store(State::Released, std::memory_order_release); }

private:
    friend class SynthesisWorker;

    // Main thread: takes a free stream for a clip's recipe.
    bool Open(std::shared_ptr<const SoundRecipe> recipe);
    // Synthesis thread: starts an opened stream, tops up a streaming one, frees a released one. True
    // while the stream still needs the thread.
    bool Service(std::span<float> scratch);
    void Fill(std::span<float> scratch);
    int64_t writable() const;

    std::atomic<State> m_state{State::Free};
    std::atomic<int64_t> m_read{0};   // frames consumed, ever
    std::atomic<int64_t> m_write{0};  // frames made, ever
    std::shared_ptr<const SoundRecipe> m_recipe;
    std::unique_ptr<SoundGenerator> m_generator;
    std::array<int16_t, kCapacity> m_ring{};
};

}  // namespace engine
