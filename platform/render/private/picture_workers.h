#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/image.h"

namespace engine {

/// Threads that draw pictures away from the main thread. Jobs start in the order they were given. A drawn
/// picture waits until the main thread takes it; while the pictures being drawn or waiting add up to
/// `maxBytes`, no new job starts, so drawing ahead never holds much more than one picture's memory
/// beside the textures.
class PictureWorkers {
public:
    using Job = std::function<Image()>;

    PictureWorkers(int threads, size_t maxBytes);
    /// Drops the jobs not started and waits for those being drawn.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    /// Queues a job whose picture will take `bytes`; `id` comes back with it.
    void Submit(int id, size_t bytes, Job job);
    /// The oldest drawn picture, if one is waiting; never blocks.
    bool TakeFinished(int& id, Image& image);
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
        Image image;
    };
    void Work();

    const size_t m_maxBytes;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Queued> m_queue;
    std::deque<Finished> m_finished;
    size_t m_heldBytes = 0;  // pictures being drawn or drawn and waiting
    int m_drawing = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

}  // namespace engine
