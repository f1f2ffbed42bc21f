#include "platform/services/game_services_records.h"

#include <errno.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/internal/saved_json.h"

namespace engine {

namespace {

using nlohmann::json;

bool ParseBoards(const json& section, std::map<std::string, LeaderboardRecord>& boards) {
    for (const auto& [id, b] : section.items()) {
        if (!b.is_object() || !b.contains("best") || !b["best"].is_number_integer() ||
            !b.contains("recent") || !b["recent"].is_array())
            return false;
        LeaderboardRecord board;
        board.best = b["best"].get<int64_t>();
        for (const json& score : b["recent"]) {
            if (!score.is_number_integer()) return false;
            if (board.recent.size() < GameServicesRecords::kRecentScores)
                board.recent.push_back(score.get<int64_t>());
        }
        boards[id] = std::move(board);
    }
    return true;
}

bool ParseAchievements(const json& section, std::map<std::string, AchievementProgress>& achievements) {
    for (const auto& [id, a] : section.items()) {
        if (!a.is_object() || !a.contains("percent") || !a["percent"].is_number() || !a.contains("steps") ||
            !a["steps"].is_number_integer())
            return false;
        const AchievementProgress progress{a["percent"].get<double>(), a["steps"].get<int64_t>()};
        // We write per cents from 0 to 100 and step counts from 0 up. Anything else is not ours: a per cent
        // of 1e400 would read as infinity and be written back as null, losing the whole file next launch.
        if (!(progress.percent >= 0 && progress.percent <= 100) || progress.steps < 0) return false;
        achievements[id] = progress;
    }
    return true;
}

// Each file holds one object under `key`. A file without it, or with records we do not write, is set aside;
// one that cannot be read is kept as it is: its writer refuses every write.
template <class Records, class Parse>
SavedFileState Load(SnapshotWriter& writer, const char* key, Records& records, Parse parse) {
    const SavedJson saved = ReadSavedJson(writer.file());
    SavedFileState state = saved.state;
    int error = saved.error;
    if (state == SavedFileState::Loaded) {
        const auto section = saved.root.find(key);
        if (section == saved.root.end() || !section->is_object() || !parse(*section, records)) {
            records.clear();
            state = SetAsideDamaged(writer.file(), std::string("no valid \"") + key + "\" records");
            error = errno;
        }
    }
    if (state == SavedFileState::Unreadable) writer.RefuseWrites(error);
    return state;
}

bool Save(SnapshotWriter& writer, const char* key, json section) {
    if (writer.writesRefused()) return writer.Write({});  // counted, and refused
    json root;
    root[key] = std::move(section);
    // Ids come from the game; a stray invalid byte must not throw.
    return writer.Write(root.dump(2, ' ', false, json::error_handler_t::replace));
}

}  // namespace

GameServicesRecords::GameServicesRecords(const std::filesystem::path& folder)
    : m_boardsWriter(folder / "leaderboard.json"), m_achievementsWriter(folder / "achievements.json") {
    m_boardsState = Load(m_boardsWriter, "boards", m_boards, ParseBoards);
    m_achievementsState = Load(m_achievementsWriter, "achievements", m_achievements, ParseAchievements);
}

bool GameServicesRecords::SaveBoards() {
    json boards = json::object();
    for (const auto& [id, board] : m_boards) boards[id] = {{"best", board.best}, {"recent", board.recent}};
    return Save(m_boardsWriter, "boards", std::move(boards));
}

bool GameServicesRecords::SaveAchievements() {
    json achievements = json::object();
    for (const auto& [id, a] : m_achievements)
        achievements[id] = {{"percent", a.percent}, {"steps", a.steps}};
    return Save(m_achievementsWriter, "achievements", std::move(achievements));
}

bool GameServicesRecords::Flush() {
    const bool boards = m_boardsWriter.Flush();
    return m_achievementsWriter.Flush() && boards;
}

}  // namespace engine
