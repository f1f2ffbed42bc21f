#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/runtime/private/blocking_main_loop.h"
#include "platform/runtime/private/stepped_main_loop.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

using engine::BlockingMainLoop;
using engine::SteppedMainLoop;
using test_support::TempFolder;
using test_support::TestEngine;

namespace {

// A session of a fixed number of frames, which notes what the loop asked of it.
class CountedSession final : public engine::FrameSession {
public:
    CountedSession(engine::Engine& engine, int frames) : m_engine(engine), m_frames(frames) {}
    bool Frame() override {
        EXPECT_EQ(ends, 0) << "no frame after the end";
        if (m_engine.frameCount() >= m_frames) return false;
        m_engine.RunFrame();
        return true;
    }
    int End() override {
        ++ends;
        framesAtEnd = m_engine.frameCount();
        return kStatus;
    }
    static constexpr int kStatus = 3;
    int ends = 0;
    int64_t framesAtEnd = -1;

private:
    engine::Engine& m_engine;
    int m_frames;
};

// A session that says it is over as its last frame ends, as the game's does.
class EndingSession final : public engine::FrameSession {
public:
    EndingSession(engine::Engine& engine, int frames) : m_engine(engine), m_frames(frames) {}
    bool Frame() override {
        m_engine.RunFrame();
        return m_engine.frameCount() < m_frames;
    }
    int End() override { return 0; }

private:
    engine::Engine& m_engine;
    int m_frames;
};

// An engine on the wall clock, whose blocking loop paces it to its frame rate.
engine::EngineOptions RealTime(const TempFolder& folder) {
    engine::EngineOptions options;
    options.graphics = engine::GraphicsMode::Null;
    options.dataFolder = folder.path();
    return options;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

TEST(MainLoop, ASteppedSessionEndsExactlyAsABlockingOne) {
    {
        TestEngine engine;
        CountedSession blocking(*engine, 5);
        BlockingMainLoop().Run(*engine, blocking);
        EXPECT_EQ(blocking.ends, 1);
        EXPECT_EQ(blocking.framesAtEnd, 5);
    }
    TestEngine engine;
    CountedSession stepped(*engine, 5);
    SteppedMainLoop loop;
    loop.Run(*engine, stepped);
    EXPECT_EQ(engine->frameCount(), 0) << "the host calls the frames, not Run";
    int ticks = 0;
    while (loop.Step()) {
        ++ticks;
        EXPECT_EQ(stepped.ends, 0) << "still running at tick " << ticks;
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(stepped.ends, 1);
    EXPECT_EQ(stepped.framesAtEnd, 5);
    EXPECT_EQ(loop.exitStatus(), CountedSession::kStatus) << "the host learns how the session ended";
    EXPECT_FALSE(loop.running());
    EXPECT_FALSE(loop.Step()) << "a tick after the end does nothing";
    EXPECT_EQ(stepped.ends, 1);
}

TEST(MainLoop, OnlyTheBlockingLoopWaitsForTheNextFrame) {
    constexpr int kFrames = 30;
    const double paced = double(kFrames - 1) / 60;  // the engine's frame rate
    TempFolder folder;
    {
        engine::Engine e(RealTime(folder));
        CountedSession session(e, kFrames);
        const auto start = std::chrono::steady_clock::now();
        BlockingMainLoop().Run(e, session);
        EXPECT_GE(Seconds(start), paced);
    }
    engine::Engine e(RealTime(folder));
    CountedSession session(e, kFrames);
    SteppedMainLoop loop;
    loop.Run(e, session);
    const auto start = std::chrono::steady_clock::now();
    while (loop.Step()) {
    }
    EXPECT_LT(Seconds(start), paced / 2) << "the host paces its ticks";
    EXPECT_EQ(session.framesAtEnd, kFrames);
}

// A window's frames are each one fixed step, so every run can be replayed, yet keep to the wall clock:
// the blocking loop sleeps until each is due, the stepped one runs those due at each tick of its host.
TEST(MainLoop, PacedFixedStepsKeepToTheWallClockInBothLoops) {
    constexpr int kFrames = 30;
    constexpr double kStep = 1.0 / 60;
    TempFolder folder;
    engine::EngineOptions options = RealTime(folder);
    options.fixedDeltaTime = kStep;
    options.paceFixedStep = true;
    {
        engine::Engine e(options);
        CountedSession session(e, kFrames);
        const auto start = std::chrono::steady_clock::now();
        BlockingMainLoop().Run(e, session);
        EXPECT_GE(Seconds(start), (kFrames - 1) * kStep);
        EXPECT_NEAR(e.time().time(), kFrames * float(kStep), 1e-6) << "every frame one step";
    }
    engine::Engine e(options);
    CountedSession session(e, 1000000);
    SteppedMainLoop loop;
    loop.Run(e, session);
    const auto start = std::chrono::steady_clock::now();
    while (Seconds(start) < kFrames * kStep) loop.Step();  // a host ticking far faster than the steps
    const int64_t frames = e.frameCount();
    EXPECT_GE(frames, kFrames - 3);
    EXPECT_LE(frames, kFrames + 2);
    EXPECT_NEAR(e.time().time(), double(frames) * float(kStep), 1e-6);
}

TEST(MainLoop, NeitherTheFirstFrameNorTheLastIsWaitedOut) {
    // The second frame follows the first at once, and a session ends as soon as its last frame has run.
    TempFolder folder;
    engine::Engine e(RealTime(folder));
    EndingSession session(e, 2);
    const auto start = std::chrono::steady_clock::now();
    BlockingMainLoop().Run(e, session);
    EXPECT_EQ(e.frameCount(), 2);
    EXPECT_LT(Seconds(start), 1.0 / 60);
}
