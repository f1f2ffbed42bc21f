/*
 * Runs a job on work that stops at a gate, so each test decides when it may end. The work notes
 * under the gate's mutex that it has started, waits to be let on, then records whether its flag
 * says it was abandoned. One test opens the gate and waits through the job, the other drops or
 * replaces the job while the work is held.
 */
#include "platform/core/background_job.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using engine::BackgroundJob;

namespace {

// Holds a job's work until the test lets it go on, and notes what the work saw.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false, open = false, ended = false, sawAbandoned = false;

    BackgroundJob::Work Work(const std::shared_ptr<Gate>& self) {
        // The captured pointer keeps the gate alive until the work has finished with it, even past
        // the job's end.
        return [self](const std::atomic<bool>& abandoned) {
            std::unique_lock lock(self->mutex);
            self->started = true;
            self->changed.notify_all();
            // The flag is remembered, so opening before the work gets here loses nothing. The time
            // limit ends the wait even if nobody opens the gate.
            self->changed.wait_for(lock, std::chrono::seconds(5), [&] { return self->open; });
            self->sawAbandoned = abandoned;
            self->ended = true;
            self->changed.notify_all();
        };
    }
    void WaitUntil(bool Gate::*flag) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return this->*flag; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

}  // namespace

TEST(BackgroundJob, WaitingSeesTheWorkEndAsItsOwnerStillWantsIt) {
    auto gate = std::make_shared<Gate>();
    BackgroundJob job(gate->Work(gate));
    EXPECT_TRUE(job.valid());
    gate->Open();
    job.Wait();
    EXPECT_TRUE(gate->ended);
    EXPECT_FALSE(gate->sawAbandoned);
    BackgroundJob().Wait();  // nothing to wait for
}

TEST(BackgroundJob, LettingGoReturnsAtOnceAndTheWorkGoesOnTold) {
    for (bool replaced : {false, true}) {
        auto gate = std::make_shared<Gate>();
        {
            BackgroundJob job(gate->Work(gate));
            // The job must be let go while its work is running, not before it began.
            gate->WaitUntil(&Gate::started);
            if (replaced) job = BackgroundJob();
        }
        {
            std::lock_guard lock(gate->mutex);
            EXPECT_FALSE(gate->ended) << "nobody waited for the work" << (replaced ? " (replaced)" : "");
        }
        gate->Open();
        gate->WaitUntil(&Gate::ended);
        EXPECT_TRUE(gate->sawAbandoned) << (replaced ? "replaced" : "destroyed");
    }
}
