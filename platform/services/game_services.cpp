/*
 * Acts as a game-services client without any network: it keeps one local player's scores and
 * achievements in m_records and shows them on full-screen text views. An operation does its work
 * during the call and passes its result to Later, which queues the caller's callback until
 * BeginFrame runs it. Signing in is the exception, as m_authenticated only turns true when the
 * queued completion runs. Reports and score loads made before that frame are therefore refused,
 * and their refusals also arrive through the queue. Initialize has to come before Authenticate for
 * a first sign-in to succeed.
 */
#include "platform/services/game_services.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_text.h"

namespace engine {

GameServices::GameServices(const ServiceContext& context, GameServicesOptions options)
    : m_context(context), m_options(options), m_records(context.dataFolder) {}

void GameServices::Initialize(const GameServicesConfiguration& configuration) {
    m_configuration = configuration;
    m_initialized = true;
    Trace("initialised");
}

// m_pending has no lock, so the operations and BeginFrame must share one thread. Answers still
// queued when the client is destroyed go with the vector without running, which is why completions
// may capture this.
void GameServices::Later(std::function<void()> completion) {
    m_pending.push_back(std::move(completion));
}

void GameServices::Trace(const std::string& message) const {
    if (m_debugLogging) LogInfo("game services: " + message);
}

void GameServices::BeginFrame() {
    // Keys are polled ahead of the early return, so an open screen gets its input on frames with
    // no answers due.
    m_screen.PollKeys(m_context.input);
    if (m_pending.empty()) return;
    // Completions queued while these run answer on the next frame, as a real client's would.
    m_running.swap(m_pending);
    for (auto& completion : m_running) completion();
    // m_running has to be empty before the next swap, or finished completions would land in
    // m_pending and run again.
    m_running.clear();
}

void GameServices::Authenticate(std::function<void(bool)> onDone) {
    // The outcome is settled at the call, so options changed before the answer arrives don't alter
    // it. A player already signed in succeeds whatever the options say.
    const bool succeeds = m_authenticated || (m_initialized && m_options.signInSucceeds);
    Trace(succeeds ? "sign-in started" : "sign-in started; it will fail");
    Later([this, succeeds, onDone = std::move(onDone)] {
        // The "or" keeps a failed attempt from signing out a player whom an earlier queued attempt
        // signed in; that attempt's own callback still gets false.
        m_authenticated = m_authenticated || succeeds;
        if (onDone) onDone(succeeds);
    });
}

void GameServices::SignOut() {
    Trace("signed out");
    m_authenticated = false;
    m_screen.Remove();
}

void GameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                               std::function<void(bool)> onDone) {
    bool kept = false;
    if (m_authenticated) {
        auto [it, created] = m_records.boards().try_emplace(leaderboardId);
        LeaderboardRecord& board = it->second;
        // A board's first score becomes its best whatever value a new record starts with, so a
        // negative first score counts too.
        if (created || score > board.best) board.best = score;
        board.recent.insert(board.recent.begin(), score);
        // The newest score sits at the front, so shrinking from the back drops the oldest.
        if (board.recent.size() > kRecentScores) board.recent.resize(kRecentScores);
        ++m_scoresReported;
        // The score already counts in memory here; a failed save turns the answer to false but
        // doesn't take the score back.
        kept = m_records.SaveBoards();
    }
    Trace("score " + std::to_string(score) + (kept ? " reported" : " refused"));
    Later([kept, onDone = std::move(onDone)] {
        if (onDone) onDone(kept);
    });
}

void GameServices::LoadScores(const std::string& leaderboardId, LeaderboardStart, int rowCount,
                              LeaderboardCollection, LeaderboardTimeSpan timeSpan,
                              std::function<void(const LeaderboardScoreData&)> onDone) {
    LeaderboardScoreData data;
    data.leaderboardId = leaderboardId;
    data.valid = m_authenticated && timeSpan == LeaderboardTimeSpan::AllTime;
    auto it = m_records.boards().find(leaderboardId);
    // An unknown board or a row count of zero or less still gives a valid answer, just with no
    // rows. The row is copied now, so a score reported before the callback runs isn't in it.
    if (data.valid && rowCount > 0 && it != m_records.boards().end())
        data.scores.push_back(
            {it->second.best, std::to_string(it->second.best), 1, m_configuration.localPlayerName});
    Trace("scores of " + leaderboardId + (data.valid ? " loaded" : " refused"));
    Later([data = std::move(data), onDone = std::move(onDone)] {
        if (onDone) onDone(data);
    });
}

void GameServices::ReportProgress(const std::string& achievementId, double percent,
                                  std::function<void(bool)> onDone) {
    bool kept = false;
    if (m_authenticated) {
        AchievementProgress& a = m_records.achievements()[achievementId];
        // Clamping comes first, then the larger value wins: with 40 stored, a report of 150 gives
        // 100, while a report of 25 leaves 40.
        a.percent = std::max(a.percent, std::clamp(percent, 0.0, 100.0));
        kept = m_records.SaveAchievements();
    }
    Trace("progress of " + achievementId + (kept ? " reported" : " refused"));
    Later([kept, onDone = std::move(onDone)] {
        if (onDone) onDone(kept);
    });
}

void GameServices::IncrementAchievement(const std::string& achievementId, int steps,
                                        std::function<void(bool)> onDone) {
    bool kept = false;
    // Steps below 1 are refused before the lookup, which would otherwise create an empty
    // achievement.
    if (m_authenticated && steps > 0) {
        // A count at the largest number there is stays there rather than wrap to a negative one.
        int64_t& taken = m_records.achievements()[achievementId].steps;
        constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
        // Compares against the room left, because adding first could overflow. With taken 3 below
        // the maximum, 5 steps exceed the room and give kMost, while 3 steps fit and reach it
        // exactly. This relies on taken not being negative.
        taken = steps > kMost - taken ? kMost : taken + steps;
        kept = m_records.SaveAchievements();
    }
    Trace("increment of " + achievementId + (kept ? " reported" : " refused"));
    Later([kept, onDone = std::move(onDone)] {
        if (onDone) onDone(kept);
    });
}

// An empty result tells a board without scores from one whose best is 0. Like the other lookups
// here, it needs no signed-in player.
std::optional<int64_t> GameServices::bestScore(const std::string& leaderboardId) const {
    auto it = m_records.boards().find(leaderboardId);
    if (it == m_records.boards().end()) return std::nullopt;
    return it->second.best;
}

std::optional<AchievementProgress> GameServices::achievement(const std::string& achievementId) const {
    auto it = m_records.achievements().find(achievementId);
    if (it == m_records.achievements().end()) return std::nullopt;
    return it->second;
}

std::vector<int64_t> GameServices::recentScores(const std::string& leaderboardId) const {
    auto it = m_records.boards().find(leaderboardId);
    return it == m_records.boards().end() ? std::vector<int64_t>{} : it->second.recent;
}

void GameServices::ShowLeaderboardUI() {
    if (!m_authenticated) {
        Trace("leaderboard screen refused: nobody is signed in");
        return;
    }
    // The text is put together once, so scores reported while the screen is open don't appear
    // until it is opened again.
    std::string body = m_configuration.localPlayerName + "\n";
    for (const auto& [id, board] : m_records.boards()) {
        body += "\n" + id + "\nBEST " + std::to_string(board.best) + "\nRECENT";
        for (int64_t score : board.recent) body += " " + std::to_string(score);
        body += "\n";
    }
    if (m_records.boards().empty()) body += "\nNo scores yet";
    OpenScreen("Leaderboard", "LEADERBOARD", body);
}

void GameServices::ShowAchievementsUI() {
    if (!m_authenticated) {
        Trace("achievements screen refused: nobody is signed in");
        return;
    }
    std::string body = m_configuration.localPlayerName + "\n";
    for (const auto& [id, a] : m_records.achievements()) {
        // The cast cuts off the fraction, so 99.9 reads as 99% and 100% is never shown for an
        // achievement that is still locked.
        body += "\n" + id + (a.percent >= 100 ? "  UNLOCKED" : "  " + std::to_string(int(a.percent)) + "%");
        if (a.steps > 0) body += "  " + std::to_string(a.steps) + " steps";
    }
    if (m_records.achievements().empty()) body += "\nNo achievements yet";
    OpenScreen("Achievements", "ACHIEVEMENTS", body);
}

void GameServices::OpenScreen(const std::string& name, const std::string& title, const std::string& body) {
    Trace(name + " screen shown");
    GameObject& content = m_screen.OpenFullScreen(m_context.world, name, kScreenSortingOrder, [] {});
    ui::MakeText(
        content, "Title",
        {.text = title, .fontSize = 60, .anchor = {0.5f, 1}, .position = {0, -150}, .size = {600, 100}});
    UIText& text = ui::MakeText(content, "Scores",
                                {.text = body,
                                 .fontSize = 34,
                                 .anchor = {0.5f, 1},
                                 .position = {0, -620},
                                 .size = {600, 820},
                                 .bold = false});
    text.verticalAlign = 1;
}

}  // namespace engine
