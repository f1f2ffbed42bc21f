/*
 * Holds the waiting runs in memory and hands the whole list to the writer as JSON after each
 * change, with replays in base64 because they are raw bytes. The constructor reads the file and
 * settles its state: a missing file is an empty queue, a damaged one is set aside, and an
 * unreadable one makes the writer refuse saves while the queue works on in memory.
 */
#include "base/services/score_queue.h"

#include <errno.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/crypto/base64.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/saved_file.h"

namespace {

using nlohmann::json;

// The queue's runs as the file holds them; false for anything the game does not write.
bool ParseRuns(const json& root, std::deque<ScoreQueue::Run>& runs) {
    if (!root.is_object() || root.size() != 1 || !root.contains("runs") || !root["runs"].is_array())
        return false;
    for (const json& entry : root["runs"]) {
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("score") ||
            !entry.contains("replay") || !entry["score"].is_number_integer() || !entry["replay"].is_string())
            return false;
        const int64_t score = entry["score"].get<int64_t>();
        std::optional<std::string> replay = engine::Base64Decode(entry["replay"].get<std::string>());
        // The score is checked in 64 bits before it is narrowed. The size is tested before the
        // push, so 16 runs load and a seventeenth fails the whole file.
        if (score < 0 || score > INT32_MAX || !replay || replay->empty() ||
            runs.size() == ScoreQueue::kMaxRuns)
            return false;
        runs.push_back({int32_t(score), std::move(*replay)});
    }
    return true;
}

}  // namespace

ScoreQueue::ScoreQueue(const std::filesystem::path& folder) : m_writer(folder / kFileName) {
    // Cleared so that an older error is not mistaken for this read's; ENOENT is what tells a
    // missing file from an unreadable one.
    errno = 0;
    const std::optional<std::vector<uint8_t>> bytes =
        engine::ReadFile(m_writer.file(), engine::Links::Refuse);
    if (!bytes) {
        if (errno == ENOENT) return;
        m_state = engine::SavedFileState::Unreadable;
        m_writer.RefuseWrites(errno);
        return;
    }
    const json root = json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!root.is_discarded() && ParseRuns(root, m_runs)) {
        m_state = engine::SavedFileState::Loaded;
        return;
    }
    // ParseRuns may have added runs before it met a bad entry.
    m_runs.clear();
    m_state = engine::SetAsideDamaged(m_writer.file(), "not a queue of runs");
    if (m_state == engine::SavedFileState::Unreadable) m_writer.RefuseWrites(errno);
}

std::optional<int32_t> ScoreQueue::highestScore() const {
    if (m_runs.empty()) return std::nullopt;
    return std::max_element(m_runs.begin(), m_runs.end(),
                            [](const Run& a, const Run& b) { return a.score < b.score; })
        ->score;
}

void ScoreQueue::Add(Run run) {
    if (m_runs.size() == kMaxRuns) {
        const auto lowest = std::min_element(m_runs.begin(), m_runs.end(),
                                             [](const Run& a, const Run& b) { return a.score < b.score; });
        // A tie goes against the new run: with a lowest of 40 in a full queue, another 40 is
        // dropped unsaved, while 41 replaces it and joins the back.
        if (run.score <= lowest->score) return;
        m_runs.erase(lowest);
    }
    m_runs.push_back(std::move(run));
    Save();
}

void ScoreQueue::PopFront() {
    if (m_runs.empty()) return;
    m_runs.pop_front();
    Save();
}

void ScoreQueue::Save() {
    if (m_writer.writesRefused()) {
        m_writer.Write({});  // counted, and refused
        return;
    }
    json runs = json::array();
    for (const Run& run : m_runs)
        runs.push_back({{"score", run.score}, {"replay", engine::Base64Encode(run.replay)}});
    m_writer.Write(json{{"runs", std::move(runs)}}.dump());
}
