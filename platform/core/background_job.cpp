/*
 * Runs work on a detached thread that shares a State with its owner, so either side may finish
 * first.
 */
#include "platform/core/background_job.h"

#include <thread>
#include <utility>

namespace engine {

BackgroundJob::BackgroundJob(Work work) : m_state(std::make_shared<State>()) {
    std::thread([state = m_state, work = std::move(work)]() mutable {
        work(state->abandoned);
        work = nullptr;  // what the work holds goes before it counts as ended
        std::lock_guard lock(state->mutex);
        state->done = true;
        state->ended.notify_all();
    }).detach();
}

BackgroundJob::~BackgroundJob() {
    Abandon();
}

BackgroundJob& BackgroundJob::operator=(BackgroundJob&& other) noexcept {
    if (this != &other) {
        // Replacing the pointer alone would leave the old work running without its flag set.
        Abandon();
        m_state = std::move(other.m_state);
    }
    return *this;
}

void BackgroundJob::Wait() const {
    if (!m_state) return;
    std::unique_lock lock(m_state->mutex);
    // The condition covers work that ended before the wait began, when no notification would
    // follow.
    m_state->ended.wait(lock, [&] { return m_state->done; });
}

void BackgroundJob::Abandon() {
    if (m_state) m_state->abandoned = true;
    m_state.reset();
}

}  // namespace engine
