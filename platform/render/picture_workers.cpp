#include "platform/render/private/picture_workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace engine {

PictureWorkers::PictureWorkers(int threads, size_t maxBytes) : m_state(std::make_shared<State>(maxBytes)) {
    for (int i = 0; i < threads; ++i) std::thread([state = m_state] { Work(state); }).detach();
}

PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stop = true;
        m_state->queue.clear();
        m_state->finished.clear();
    }
    m_state->changed.notify_all();
}

void PictureWorkers::Submit(int id, size_t bytes, Job job) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->queue.push_back({id, bytes, std::move(job)});
    }
    m_state->changed.notify_all();
}

bool PictureWorkers::TakeFinished(int& id, PreparedPicture& picture) {
    State& s = *m_state;
    {
        std::lock_guard lock(s.mutex);
        if (s.finished.empty()) return false;
        Finished& f = s.finished.front();
        id = f.id;
        picture = std::move(f.picture);
        s.heldBytes -= f.bytes;
        s.finished.pop_front();
    }
    s.changed.notify_all();  // room for the next job
    return true;
}

void PictureWorkers::WaitForFinished() {
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&s] { return !s.finished.empty() || (s.queue.empty() && s.drawing == 0); });
}

void PictureWorkers::Work(const std::shared_ptr<State>& state) {
    // Drawing ahead must never take a core from the frames: on a busy machine the main thread goes first.
    // Linux gives each thread its own niceness.
    constexpr int kBackgroundNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
    State& s = *state;
    std::unique_lock lock(s.mutex);
    for (;;) {
        // The first job always fits, so a picture larger than the limit is still drawn, alone.
        s.changed.wait(lock, [&s] {
            return s.stop || (!s.queue.empty() &&
                              (s.heldBytes == 0 || s.heldBytes + s.queue.front().bytes <= s.maxBytes));
        });
        if (s.stop) return;
        Queued job = std::move(s.queue.front());
        s.queue.pop_front();
        s.heldBytes += job.bytes;
        ++s.drawing;
        lock.unlock();
        PreparedPicture picture = job.job();
        job.job = nullptr;  // what the job holds goes here, not under the lock
        lock.lock();
        --s.drawing;
        if (s.stop) return;  // nobody takes it any more
        s.finished.push_back({job.id, job.bytes, std::move(picture)});
        s.changed.notify_all();
    }
}

}  // namespace engine
