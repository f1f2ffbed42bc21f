#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/saved_file_state.h"
#include "platform/storage/snapshot_writer.h"

/// The runs waiting to go to the leaderboard service, oldest first: kept in "leaderboard_queue.json" in
/// the data folder, so that a score made offline is sent once the service answers again, even after a
/// restart. Each run is its score and its replay. Saved in the background by the rules of every saved
/// file: one the game did not write is set aside, one it cannot read is left alone and never written.
class ScoreQueue {
public:
    static constexpr const char* kFileName = "leaderboard_queue.json";
    /// The most runs kept; past it the lowest score goes (the new run itself when it is the lowest), as it
    /// would raise the player's best the least.
    static constexpr size_t kMaxRuns = 16;

    struct Run {
        int32_t score = 0;
        std::string replay;
        bool operator==(const Run&) const = default;
    };

    /// Reads what the folder's file holds.
    explicit ScoreQueue(const std::filesystem::path& folder);

    const std::deque<Run>& runs() const { return m_runs; }
    /// The highest score waiting, if any.
    std::optional<int32_t> highestScore() const;
    void Add(Run run);
    /// The oldest run has been answered for.
    void PopFront();

    engine::SavedFileState fileState() const { return m_state; }
    /// Waits until the file holds what the queue holds; false when a save failed or is refused.
    bool Flush() { return m_writer.Flush(); }
    int saveFailures() const { return m_writer.failures(); }

private:
    void Save();

    std::deque<Run> m_runs;
    engine::SavedFileState m_state = engine::SavedFileState::Missing;
    engine::SnapshotWriter m_writer;
};
