#pragma once

namespace engine {

class Engine;

/// What a main loop runs: the frames of one session, then its end.
class FrameSession {
public:
    virtual ~FrameSession() = default;
    /// Runs one frame unless the session is over; false once it is, also right after its last frame, so
    /// that nothing waits for a frame that will not come.
    virtual bool Frame() = 0;
    /// Ends the session, once, after its last frame; returns the process's exit status.
    virtual int End() = 0;
};

/// Calls a session's frames the platform's way. A desktop blocks in its own loop and paces the frames
/// (BlockingMainLoop); a browser or a phone calls one frame per tick of its own and never sleeps
/// (SteppedMainLoop). Chosen at start (MakeMainLoop, back_ends.h).
class MainLoop {
public:
    virtual ~MainLoop() = default;
    /// Runs the session's frames on the engine until the session is over, then ends it. A loop whose host
    /// calls the frames returns at once, and the session runs on from the host's ticks; a browser page's
    /// does not come back at all, and the session's end ends the program.
    virtual void Run(Engine& engine, FrameSession& session) = 0;
};

}  // namespace engine
