/*
 * Records the inputs that steer a run, or plays a stored run back in their place. BeginRun opens
 * each run and either snapshots the engine's state or sets it from the replay. The play then asks
 * Take about each input, and EndRun closes the run, storing it or comparing it with the recorded
 * ending. A replay moves from Pending to Playing to Finished, and Restore brings the tape back to
 * Recording. Inputs due before physics are pushed by ApplyEarlyInputs; the others wait for the
 * play to ask.
 */
#include "play/run_tape.h"

#include "base/game_manager.h"
#include "base/instance.h"
#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "play/play_scene.h"

using replay::Input;

namespace {
// How long a watched replay's end stands before the home screen returns.
constexpr double kWatchEndSeconds = 2;

// Taken before the frame's physics, where the screens' buttons act.
bool IsEarly(Input input) {
    return input == Input::Start || input == Input::Pause || input == Input::Continue;
}

const char* NameOf(Input input) {
    switch (input) {
        case Input::Jump:
            return "jump";
        case Input::Start:
            return "start";
        case Input::Pause:
            return "pause";
        case Input::Continue:
            return "continue";
        case Input::PauseKey:
            return "pause key";
    }
    return "input";
}
}  // namespace

RunTape& RunTape::Instance() {
    return FindOrCreateInstance<RunTape>("RunTape", true);
}

RunTape::RunTape() {
    // Room set aside up front, so recording does not reallocate in mid-run until this many inputs
    // are exceeded.
    m_events.reserve(kReservedInputs);
}

RunTape::~RunTape() {
    ForgetInstance(*this);
}

void RunTape::Awake() {
    engine().AddSystem(m_earlyInputs);
}

void RunTape::OnDestroy() {
    // Pairs with the AddSystem in Awake, so the engine does not go on calling a member of a
    // destroyed tape.
    engine().RemoveSystem(m_earlyInputs);
}

uint32_t RunTape::frame() const {
    return uint32_t(engine().frameCount() - m_startFrame);
}

void RunTape::BeginRun() {
    m_startFrame = engine().frameCount();
    // A replay left half-way (its scene restarted by hand) is over: this run is the player's.
    if (m_mode == Mode::Playing || m_mode == Mode::Finished) StopReplaying();
    if (m_mode == Mode::Pending) {
        BeginReplayedRun();
        return;
    }
    engine::Engine& e = engine();
    // Frames of varying length cannot be played again alike: such a run is not recorded.
    m_recording = e.options().fixedDeltaTime.has_value();
    if (!m_recording) return;
    m_start = {e.random().seed(),
               e.random().drawn(),
               *e.options().fixedDeltaTime,
               e.fixedStepCarry(),
               uint16_t(e.graphics().width()),
               uint16_t(e.graphics().height())};
    // Clearing keeps the reserved capacity, so the next run reuses it.
    m_events.clear();
}

void RunTape::BeginReplayedRun() {
    engine::Engine& e = engine();
    const replay::StartState& s = m_replay.start;
    if (!e.options().fixedDeltaTime) {
        m_mode = Mode::Playing;
        Diverged("this game does not step at a fixed rate, so it cannot replay a run");
        return;
    }
    // Saved before the lines below overwrite these very settings.
    if (m_restoreAfter)
        m_kept = Kept{e.random(), *e.options().fixedDeltaTime, e.fixedStepCarry(), e.graphics().width(),
                      e.graphics().height()};
    e.random().SeekTo(s.seed, s.drawn);
    e.SetFixedDeltaTime(s.frameSeconds);
    e.SetFixedStepCarry(s.fixedCarry);
    if (e.graphics().width() != s.width || e.graphics().height() != s.height)
        GameManager::Instance().UseResolution(s.width, s.height);
    // Index of the next input to be taken; Take moves it on.
    m_next = 0;
    m_mode = Mode::Playing;
}

// While recording, a live input passes and is noted if the run is being recorded. While playing,
// `live` is ignored: the answer is yes only if the next stored input has this kind and this frame
// and is asked for in its own phase. A stored Start passes only while ApplyEarlyInputs is applying
// it, a Jump only outside that. When Pending or Finished, the answer is no.
bool RunTape::Take(Input input, bool live) {
    if (m_mode == Mode::Recording) {
        if (!live || !m_recording) return live;
        m_events.push_back({frame(), input});
        return true;
    }
    const replay::Event* next = NextInput();
    if (m_mode != Mode::Playing || !next || next->frame != frame() || next->input != input ||
        IsEarly(input) != m_applying)
        return false;
    ++m_next;
    return true;
}

const replay::Event* RunTape::NextInput() const {
    return m_next < m_replay.events.size() ? &m_replay.events[m_next] : nullptr;
}

void RunTape::ApplyEarlyInputs() {
    if (m_mode != Mode::Playing) return;
    const uint32_t now = frame();
    // The play asked for nothing that matched on that frame. The cursor would stay stuck on this
    // input, so no later one could be taken either.
    if (const replay::Event* missed = NextInput(); missed && missed->frame < now) {
        Diverged(std::string("its ") + NameOf(missed->input) + " on frame " + std::to_string(missed->frame) +
                 " could not be taken there");
        return;
    }
    // Strictly later: on the recorded last frame itself the game over may still come.
    if (now > m_replay.ending.frames) {
        Diverged("it had no game over by frame " + std::to_string(m_replay.ending.frames));
        return;
    }
    PlayScene* play = PlayScene::Instance();
    for (const replay::Event* next = NextInput(); next && next->frame == now && IsEarly(next->input);
         next = NextInput()) {
        // ApplyInput has to reach Take, which moves m_next. If it has not moved, the play refused
        // the input or there is no play, and without this test the loop would repeat the same
        // input forever.
        const size_t before = m_next;
        m_applying = true;
        if (play) play->ApplyInput(next->input);
        m_applying = false;
        if (m_next == before) {
            Diverged(std::string("its ") + NameOf(next->input) + " on frame " + std::to_string(now) +
                     " could not be taken there");
            return;
        }
    }
}

void RunTape::EndRun(const replay::Ending& ending) {
    if (m_mode == Mode::Recording) {
        if (!m_recording) return;
        // Closes the recording, so a second call for the same run stores nothing and later inputs
        // are not added.
        m_recording = false;
        m_lastRun = replay::Replay{m_start, m_events, ending};
        if (m_keepRuns) m_keptRuns.push_back(*m_lastRun);
        return;
    }
    // A replay that has already diverged is Finished, so its later game over does not replace the
    // first error.
    if (m_mode != Mode::Playing) return;
    m_replayEnding = ending;
    Finish();
    const replay::Ending& recorded = m_replay.ending;
    // Inputs left over mean the run ended too early, which explains more than comparing the
    // endings would.
    if (m_next < m_replay.events.size()) {
        m_replayError = "it was over on frame " + std::to_string(ending.frames) + ", before its " +
                        NameOf(m_replay.events[m_next].input) + " on frame " +
                        std::to_string(m_replay.events[m_next].frame);
    } else if (ending != recorded) {
        m_replayError = "it ended with score " + std::to_string(ending.score) + ", " +
                        std::to_string(ending.landings) + " landings and death \"" +
                        replay::ToString(ending.death) + "\" on frame " + std::to_string(ending.frames) +
                        ", and was recorded with score " + std::to_string(recorded.score) + ", " +
                        std::to_string(recorded.landings) + " landings and death \"" +
                        replay::ToString(recorded.death) + "\" on frame " + std::to_string(recorded.frames);
        // With these four alike, the state hash is the one field left that can differ, so the
        // message names that instead of two identical endings.
        if (ending.score == recorded.score && ending.landings == recorded.landings &&
            ending.death == recorded.death && ending.frames == recorded.frames)
            m_replayError = "it ended as recorded but not in the same state (a build that plays otherwise)";
    }
}

void RunTape::Diverged(const std::string& why) {
    m_replayError = "it went otherwise than recorded: " + why;
    // The ending as it stands now, since this run may never reach a game over of its own.
    if (PlayScene* play = PlayScene::Instance()) m_replayEnding = play->RunEnding();
    // A watched run that goes otherwise would go on without a player: it ends here.
    if (m_restoreAfter) engine::LogWarning("a watched replay went otherwise than recorded: " + why);
    Finish();
}

// From here Take refuses everything, so neither the tape nor the player steers what is left of the
// run.
void RunTape::Finish() {
    m_mode = Mode::Finished;
    if (m_restoreAfter) m_watchEnd = StartCoroutine(CEndWatch());
}

// Restores before leaving, so the next BeginRun finds the tape recording with the player's own
// settings. The scene change is tried again each frame until it is accepted.
engine::Routine RunTape::CEndWatch() {
    co_await engine::WaitForSecondsRealtime(kWatchEndSeconds);
    Restore();
    while (!GameManager::Instance().ChangeScene("PlayScene")) co_await engine::NextFrame();
}

void RunTape::PlayReplay(replay::Replay run, bool restoreAfter) {
    StopCoroutine(m_watchEnd);  // the end of a watch before, if any
    m_replay = std::move(run);
    m_restoreAfter = restoreAfter;
    m_kept.reset();
    m_replayError.clear();
    m_replayEnding = {};
    // Nothing in the engine changes yet; the replay takes hold when the next BeginRun sees this
    // mode.
    m_mode = Mode::Pending;
}

void RunTape::StopReplaying() {
    // A waiting CEndWatch would otherwise still change the scene later, in the middle of the
    // player's run.
    StopCoroutine(m_watchEnd);
    Restore();
}

void RunTape::Restore() {
    m_mode = Mode::Recording;
    // The rest of the current run is not stored; recording starts afresh at the next BeginRun.
    m_recording = false;
    // Empty unless a replay that was to restore afterwards had begun, so in other cases the
    // engine's settings stay as they are.
    if (!m_kept) return;
    engine::Engine& e = engine();
    e.random() = m_kept->random;
    e.SetFixedDeltaTime(m_kept->step);
    e.SetFixedStepCarry(m_kept->carry);
    if (e.graphics().width() != m_kept->width || e.graphics().height() != m_kept->height)
        GameManager::Instance().UseResolution(m_kept->width, m_kept->height);
    // Makes a second Restore harmless: it cannot wind the generator back again.
    m_kept.reset();
}

// Draws made before this point are counted in the recorded start; in a replay the seek to that
// start overrides them.
void RunStart::Awake() {
    RunTape::Instance().BeginRun();
}
