#include "platform/render/private/picture_workers.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {

PictureWorkers::PictureWorkers(int threads, size_t maxBytes) : m_maxBytes(maxBytes) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_changed.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void PictureWorkers::Submit(int id, size_t bytes, Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back({id, bytes, std::move(job)});
    }
    m_changed.notify_all();
}

bool PictureWorkers::TakeFinished(int& id, Image& image) {
    {
        std::lock_guard lock(m_mutex);
        if (m_finished.empty()) return false;
        Finished& f = m_finished.front();
        id = f.id;
        image = std::move(f.image);
        m_heldBytes -= f.bytes;
        m_finished.pop_front();
    }
    m_changed.notify_all();  // room for the next job
    return true;
}

void PictureWorkers::WaitForFinished() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_finished.empty() || (m_queue.empty() && m_drawing == 0); });
}

void PictureWorkers::Work() {
    // Drawing ahead must never take a core from the frames: on a busy machine the main thread goes first.
    // Linux gives each thread its own niceness.
    constexpr int kBackgroundNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The first job always fits, so a picture larger than the limit is still drawn, alone.
        m_changed.wait(lock, [this] {
            return m_stop || (!m_queue.empty() &&
                              (m_heldBytes == 0 || m_heldBytes + m_queue.front().bytes <= m_maxBytes));
        });
        if (m_stop) return;
        Queued job = std::move(m_queue.front());
        m_queue.pop_front();
        m_heldBytes += job.bytes;
        ++m_drawing;
        lock.unlock();
        Image image = job.job();
        lock.lock();
        --m_drawing;
        m_finished.push_back({job.id, job.bytes, std::move(image)});
        m_changed.notify_all();
    }
}

}  // namespace engine
