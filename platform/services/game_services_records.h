#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/saved_file.h"
#include "platform/storage/snapshot_writer.h"

namespace engine {

/// One leaderboard as the local client keeps it.
struct LeaderboardRecord {
    int64_t best = 0;
    std::vector<int64_t> recent;  // newest first
};

struct AchievementProgress {
    double percent = 0;  // 100 is unlocked
    int64_t steps = 0;
};

/// What the local game-services client keeps between launches: its leaderboards in "leaderboard.json"
/// and its achievements in "achievements.json" in a folder. Both are read at once and saved in the
/// background, by the rules of the settings store: a file that is not what we write is set aside and its
/// part starts empty; one that cannot be read (or is a symbolic link) is left alone and never written, every
/// save of it counting as failed (its part still works for this launch).
class GameServicesRecords {
public:
    static constexpr size_t kRecentScores = 10;

    explicit GameServicesRecords(const std::filesystem::path& folder);

    std::map<std::string, LeaderboardRecord>& boards() { return m_boards; }
    const std::map<std::string, LeaderboardRecord>& boards() const { return m_boards; }
    std::map<std::string, AchievementProgress>& achievements() { return m_achievements; }
    const std::map<std::string, AchievementProgress>& achievements() const { return m_achievements; }

    /// Hand the boards or the achievements to their file's writer and return at once. False when that
    /// file's writes are refused (counted as a failed save).
    bool SaveBoards();
    bool SaveAchievements();
    /// Waits until both files hold what was last saved, or the writes failed. True when neither failed
    /// nor is refused.
    bool Flush();

    SavedFileState boardsState() const { return m_boardsState; }
    SavedFileState achievementsState() const { return m_achievementsState; }
    /// Failed or refused writes of both files; safe from any thread.
    int saveFailures() const { return m_boardsWriter.failures() + m_achievementsWriter.failures(); }
    /// Why saves of either file fail or are refused; None while every save has reached its file.
    SaveFailure saveFailure() const {
        const SaveFailure boards = m_boardsWriter.lastFailure();
        return boards != SaveFailure::None ? boards : m_achievementsWriter.lastFailure();
    }
    const std::filesystem::path& boardsFile() const { return m_boardsWriter.file(); }
    const std::filesystem::path& achievementsFile() const { return m_achievementsWriter.file(); }

private:
    std::map<std::string, LeaderboardRecord> m_boards;
    std::map<std::string, AchievementProgress> m_achievements;
    SavedFileState m_boardsState = SavedFileState::Missing;
    SavedFileState m_achievementsState = SavedFileState::Missing;
    SnapshotWriter m_boardsWriter;  // the writers last: destroyed first, finishing their writes
    SnapshotWriter m_achievementsWriter;
};

}  // namespace engine
