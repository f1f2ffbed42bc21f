#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;    // as asked, before the scheduler fixes the deadline
    double deadline = 0;   // absolute time on the wait's clock
    bool pending = false;  // set by an awaitable, cleared once the scheduler fixed the deadline
    int64_t frame = 0;     // the frame it suspended in: it resumes on a later frame at the earliest
    std::function<bool()> until;
};

/// A routine: a C++20 coroutine that a component starts and the engine resumes once a frame.
/// It is created suspended; StartCoroutine runs its first step at once.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // no exceptions cross the frame loop
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }
    /// Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

/// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWait& w = h.promise().wait;
        w.kind = kind;
        w.seconds = seconds;
        w.pending = true;
        w.until = std::move(until);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of game time (frozen while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds, {}};
}
/// Waits this many seconds of real time (runs on during a pause).
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds, {}};
}
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {RoutineWait::Kind::NextFrame, 0, {}};
}
/// Waits until the predicate holds, checked once a frame.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait::Kind::Until, 0, std::move(predicate)};
}

}  // namespace engine
