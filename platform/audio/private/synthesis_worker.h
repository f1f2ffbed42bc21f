#pragma once
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/private/sample_stream.h"

namespace engine {

class AudioClip;

/// The thread that makes a mixer's samples, so that no frame and no audio callback waits for
/// synthesis: memory clips whole when they are first played, streamed clips a chunk at a time a few
/// chunks ahead of where they play.
class SynthesisWorker {
public:
    /// Streamed clips that can play at once. The music needs one; the others let a tune restart, or
    /// another take over, before the stream it leaves has been freed.
    static constexpr int kStreams = 4;

    SynthesisWorker();
    /// Finishes the clip being made; clips still waiting are left unloaded for another mixer.
    ~SynthesisWorker();
    SynthesisWorker(const SynthesisWorker&) = delete;
    SynthesisWorker& operator=(const SynthesisWorker&) = delete;

    /// Queues a memory clip's synthesis unless it is made or being made. Main thread.
    void Load(const std::shared_ptr<const AudioClip>& clip);
    /// A stream for the streamed clip, filled from its start; null while every stream is in use.
    /// Release it when done with it. Main thread.
    SampleStream* OpenStream(const AudioClip& clip);

private:
    void Run();
    bool ServiceStreams();
    void Make(const AudioClip& clip);
    void Wake();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::shared_ptr<const AudioClip>> m_queue;  // guarded by m_mutex
    bool m_poked = false;                                   // guarded by m_mutex
    bool m_quit = false;                                    // guarded by m_mutex
    std::array<SampleStream, kStreams> m_streams;
    std::vector<float> m_scratch;  // one chunk, for the thread only
    std::thread m_thread;
};

}  // namespace engine
