#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"
#include "play/run_replay.h"

/// Every run as it is played, ready to become a replay when it ends; or, given a replay, its inputs again
/// on their frames while the player's own are ignored. It lives beside the game manager, across scenes.
/// The play scene tells it when a run's scene comes to life (BeginRun, before any object of the scene),
/// asks it at each input whether the play takes it (Take), and tells it how the run ended (EndRun).
/// Recording costs a push into room reserved up front.
class RunTape : public engine::Component {
public:
    /// Inputs a run has room for before its list grows (a long climb may pass it, once per doubling).
    static constexpr size_t kReservedInputs = 4096;

    static RunTape& Instance();
    RunTape();
    ~RunTape() override;

    /// The play scene is coming to life. Recording: notes where the run starts. Replaying: puts the shared
    /// generator, the engine's step and carry and the play's field where the replay's run started.
    void BeginRun();
    /// Whether the play takes `input` now. Recording: when `live` (the player gave it), noting it on this
    /// frame. Replaying: when the replay has it next, on this frame, `live` being ignored.
    bool Take(replay::Input input, bool live);
    /// The game over of the run, with what it made.
    void EndRun(const replay::Ending& ending);
    /// The frame of the run under way (1: the first frame of its scene).
    uint32_t frame() const;

    /// The next play scene to come to life replays `run`, the player's inputs ignored until it ends.
    /// `restoreAfter`: the session goes on afterwards (a watch): the generator, step, carry and field are
    /// put back as they are now once StopReplaying is called.
    void PlayReplay(replay::Replay run, bool restoreAfter);
    /// Back to recording, restoring what PlayReplay(…, true) kept.
    void StopReplaying();
    /// A replay is set or under way (until StopReplaying).
    bool replaying() const { return m_mode != Mode::Recording; }
    /// The replay has ended: at its game over, or where it went otherwise than recorded.
    bool replayFinished() const { return m_mode == Mode::Finished; }
    /// Once finished: why the replay is not what was recorded (empty when it is), and how it ended.
    const std::string& replayError() const { return m_replayError; }
    const replay::Ending& replayEnding() const { return m_replayEnding; }

    /// The last run recorded to its game over, if any.
    const std::optional<replay::Replay>& lastRun() const { return m_lastRun; }
    /// Keeps every run recorded to its game over (a --record session), not only the last.
    void KeepRuns() { m_keepRuns = true; }
    const std::vector<replay::Replay>& keptRuns() const { return m_keptRuns; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Mode { Recording, Pending, Playing, Finished };
    /// Applies the inputs taken before the frame's physics (Start, Pause, Continue), as the screens' buttons
    /// would, after the engine's own systems have begun the frame.
    struct EarlyInputs final : engine::EngineSystem {
        explicit EarlyInputs(RunTape& owner) : tape(owner) {}
        void BeginFrame(float) override { tape.ApplyEarlyInputs(); }
        RunTape& tape;
    };
    void ApplyEarlyInputs();
    void BeginReplayedRun();
    void Diverged(const std::string& why);
    void Finish();
    /// Back to recording, with what a watch kept put back.
    void Restore();
    /// A watch's end: the last frame stands a moment, then the home screen comes back.
    engine::Routine CEndWatch();
    const replay::Event* NextInput() const;

    EarlyInputs m_earlyInputs{*this};
    Mode m_mode = Mode::Recording;
    int64_t m_startFrame = 0;
    bool m_recording = false;  // a run is being recorded (the engine steps at a fixed rate)
    replay::StartState m_start;
    std::vector<replay::Event> m_events;
    std::optional<replay::Replay> m_lastRun;
    bool m_keepRuns = false;
    std::vector<replay::Replay> m_keptRuns;

    replay::Replay m_replay;
    size_t m_next = 0;        // the replay's next input
    bool m_applying = false;  // ApplyEarlyInputs is handing an input to the play
    bool m_restoreAfter = false;
    struct Kept {
        engine::Random random;
        double step, carry;
        int width, height;
    };
    std::optional<Kept> m_kept;
    std::string m_replayError;
    replay::Ending m_replayEnding;
    engine::RoutineHandle m_watchEnd;
};

/// Tells the tape that its play scene is coming to life; the scene's first object, so that it wakes
/// before anything of the scene draws from the generator or reads the field.
class RunStart : public engine::Component {
protected:
    void Awake() override;
};
