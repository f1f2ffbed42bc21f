#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/render/display.h"

namespace engine {

/// Threads that draw pictures away from the main thread, and make them ready for the display there. Jobs
/// start in the order they were given. A drawn picture waits until the main thread takes it; while the pictures being drawn or waiting add up to
/// `maxBytes`, no new job starts, so drawing ahead never holds much more than one picture's memory
/// beside the textures.
class PictureWorkers {
public:
    using Job = std::function<PreparedPicture()>;

    PictureWorkers(int threads, size_t maxBytes);
    /// Drops the jobs not started and returns at once: a picture being drawn is finished on its thread
    /// and thrown away there, for nobody will see it (a job must touch nothing that goes before it ends).
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    /// Queues a job whose picture will take `bytes`; `id` comes back with it.
    void Submit(int id, size_t bytes, Job job);
    /// The oldest drawn picture, if one is waiting; never blocks.
    bool TakeFinished(int& id, PreparedPicture& picture);
    /// Blocks until a drawn picture is waiting, or returns at once when none is queued or being drawn.
    void WaitForFinished();

private:
    struct Queued {
        int id;
        size_t bytes;
        Job job;
    };
    struct Finished {
        int id;
        size_t bytes;
        PreparedPicture picture;
    };
    /// What the threads share, theirs as long as one of them still draws.
    struct State {
        explicit State(size_t limit) : maxBytes(limit) {}
        const size_t maxBytes;
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Queued> queue;
        std::deque<Finished> finished;
        size_t heldBytes = 0;  // pictures being drawn or drawn and waiting
        int drawing = 0;
        bool stop = false;
    };
    static void Work(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
};

}  // namespace engine
