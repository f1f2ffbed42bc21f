#pragma once
#include <optional>

#include "platform/scene/component.h"
#include "platform/storage/saved_file_state.h"
#include "platform/storage/snapshot_writer.h"
#include "play/run_replay.h"

/// The replay of the player's best run, kept in the data folder as best_run.replay like every saved
/// file: written in the background and atomically, a file that is not a replay set aside, one that
/// cannot be read left alone and never written. One of an older version is kept but cannot be watched,
/// until the next best replaces it. Lives beside the game manager, across scenes.
class BestRun : public engine::Component {
public:
    static constexpr const char* kFileName = "best_run.replay";

    static BestRun& Instance();
    BestRun();
    ~BestRun() override;

    /// The best run's replay, when one of this version is kept.
    const std::optional<replay::Replay>& run() const { return m_run; }
    engine::SavedFileState fileState() const { return m_state; }
    /// Keeps `run`, the new best, in place of the last.
    void Keep(const replay::Replay& run);
    /// Plays the kept run in the play scene, then brings the home screen back; false when none is kept or
    /// a change of scene is already under way.
    bool Watch();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<engine::SnapshotWriter> m_writer;
    std::optional<replay::Replay> m_run;
    engine::SavedFileState m_state = engine::SavedFileState::Missing;
};
