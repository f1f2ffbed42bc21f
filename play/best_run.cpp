/*
 * Holds one replay in memory and mirrors it to a file. Awake creates the writer, loads the file
 * and settles its state; after that Keep replaces both copies and Watch hands the one in memory to
 * the tape. Keep and OnDestroy use the writer unchecked, so Awake must have run first.
 */
#include "play/best_run.h"

#include <string>

#include "base/game_manager.h"
#include "base/instance.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/saved_file.h"
#include "play/run_tape.h"

BestRun& BestRun::Instance() {
    return FindOrCreateInstance<BestRun>("BestRun", true);
}

BestRun::BestRun() = default;

BestRun::~BestRun() {
    ForgetInstance(*this);
}

void BestRun::Awake() {
    const std::filesystem::path file = engine().dataFolder().path() / kFileName;
    m_writer.emplace(file);
    engine::SavedBytes saved = engine::ReadSavedBytes(file, replay::kMaxFileBytes);
    m_state = saved.state;
    int error = saved.error;
    if (m_state == engine::SavedFileState::Loaded) {
        std::string why;
        auto runs = replay::Decode(saved.bytes, why);
        // Exactly one run is accepted. Bytes with no readable version count as the current
        // version, so they are set aside as damaged and not taken for an old replay.
        if (runs && runs->size() == 1) {
            m_run = std::move(runs->front());
        } else if (replay::VersionOf(saved.bytes).value_or(replay::kVersion) != replay::kVersion) {
            // Ours, from another version of the game: nothing to play, nothing to set aside.
            engine::LogInfo(std::string(kFileName) + " is " + why + "; the next best run replaces it");
        } else {
            m_state = engine::SetAsideDamaged(file, why.empty() ? "not one run" : why);
            error = errno;
        }
    }
    if (m_state == engine::SavedFileState::Unreadable) m_writer->RefuseWrites(error);
    GameManager::Instance().WatchSaves(*m_writer);
}

void BestRun::OnDestroy() {
    if (GameManager* manager = GameContext::Current().Find<GameManager>()) manager->ForgetSaves(*m_writer);
}

void BestRun::Keep(const replay::Replay& run) {
    m_run = run;
    const std::vector<uint8_t> bytes = replay::Encode(run);
    m_writer->Write(std::string(bytes.begin(), bytes.end()));
}

bool BestRun::Watch() {
    // The scene change is asked for first, so when it is refused the tape is left untouched.
    if (!m_run || !GameManager::Instance().ChangeScene("PlayScene")) return false;
    RunTape::Instance().PlayReplay(*m_run, true);
    return true;
}
