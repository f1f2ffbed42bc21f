#include "app/frame_log.h"

#include <cerrno>
#include <chrono>
#include <cstring>

FrameLog::FrameLog(const std::string& path, std::string& error) {
    m_file = std::fopen(path.c_str(), "w");
    // With no file no thread starts, and Record and the destructor do nothing.
    if (!m_file) {
        error = std::strerror(errno);
        return;
    }
    std::fputs("# frame state work_ms\n", m_file);
    m_writer = std::thread([this] { WriteUntilStopped(); });
}

FrameLog::~FrameLog() {
    if (!m_file) return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_writer.join();
    // The writer can stop with entries left, so they are drained here, after the join leaves a
    // single reader.
    WritePending();
    std::fclose(m_file);
}

void FrameLog::Record(int64_t frame, State state, double workMs) {
    if (!m_file) return;
    const size_t at = m_written.load(std::memory_order_relaxed);
    // A full ring means the writer fell minutes behind; waiting for it beats losing lines.
    while (at - m_consumed.load(std::memory_order_acquire) >= kCapacity) std::this_thread::yield();
    m_ring[at % kCapacity] = {frame, state, float(workMs)};
    // The release store publishes the filled slot to the writer's acquire load.
    m_written.store(at + 1, std::memory_order_release);
}

std::string FrameLog::StateText(State state) {
    std::string text(CustomEnum::ToString(state.game));
    if (state.play != CustomEnum::PlayState::NONE) {
        text += '/';
        text += CustomEnum::ToString(state.play);
    }
    if (state.loading) text += "+load";
    if (state.ourGames) text += "+games";
    return text;
}

size_t FrameLog::WritePending() {
    const size_t end = m_written.load(std::memory_order_acquire);
    size_t at = m_consumed.load(std::memory_order_relaxed);
    for (; at < end; ++at) {
        const Entry& e = m_ring[at % kCapacity];
        std::fprintf(m_file, "%lld %s %.3f\n", static_cast<long long>(e.frame), StateText(e.state).c_str(),
                     double(e.workMs));
        // Released entry by entry, so a waiting Record gets room at once.
        m_consumed.store(at + 1, std::memory_order_release);
    }
    return end;
}

void FrameLog::WriteUntilStopped() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        lock.unlock();
        WritePending();
        std::fflush(m_file);  // so the log can be followed while the game runs
        lock.lock();
        // A tenth of a second keeps the ring far from full even at thousands of frames a second.
        m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; });
    }
}
