#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

/// Work on a thread of its own, which its owner may wait for or let go of without waiting: work whose
/// outcome nobody needs any more (a picture being written when the game quits) runs on alone, told so
/// by `abandoned`, and skips what only mattered to the owner. The work must touch nothing that may go
/// before it ends.
class BackgroundJob {
public:
    using Work = std::function<void(const std::atomic<bool>& abandoned)>;

    BackgroundJob() = default;
    explicit BackgroundJob(Work work);
    /// Lets the work go on alone, abandoned.
    ~BackgroundJob();
    BackgroundJob(BackgroundJob&& other) noexcept = default;
    /// Abandons the work held before.
    BackgroundJob& operator=(BackgroundJob&& other) noexcept;

    /// Some work was given, finished or not.
    bool valid() const { return m_state != nullptr; }
    /// Blocks until the work has ended; returns at once without any.
    void Wait() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::atomic<bool> abandoned{false};
    };
    void Abandon();

    std::shared_ptr<State> m_state;
};

}  // namespace engine
