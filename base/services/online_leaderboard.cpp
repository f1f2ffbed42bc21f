/*
 * Talks to the leaderboard service for one install: registers it, uploads queued replays one at a
 * time and reads the board. Reader functions parse each body into a std::any, and the completion
 * handlers cast it back to the same type. Report and SignIn lead through Register and FinishSignIn
 * to SendNext, and Submitted calls SendNext again until the queue is empty or an answer stops it.
 * Completion lambdas look the component up again instead of capturing it, as it may be gone when
 * the answer comes.
 */
#include "base/services/online_leaderboard.h"

#include <any>
#include <nlohmann/json.hpp>

#include "base/debug_log.h"
#include "base/encrypt_prefs.h"
#include "base/instance.h"
#include "platform/crypto/base64.h"
#include "platform/runtime/engine.h"

namespace {

using nlohmann::json;

// The install's credentials in the encrypted settings store.
constexpr const char* kPlayerKey = "LeaderboardPlayer";
constexpr const char* kSecretKey = "LeaderboardSecret";
// Counted in characters, not bytes: 32 hex digits spell 16 bytes and 64 spell 32.
constexpr size_t kPlayerIdDigits = 32;
constexpr size_t kSecretDigits = 64;

// Upper-case digits are refused. So is an empty text for the digit counts used here, which is how
// missing settings fail to pass as credentials.
bool IsHex(const std::string& text, size_t digits) {
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// What ReadCredentials stores; Registered has to cast to exactly this type, as any_cast gives null
// for another.
struct Credentials {
    std::string player;
    std::string secret;
};

struct Board {
    LeaderboardStanding standing;
    std::vector<LeaderboardEntry> top;
};

// A missing key and a wrong type both give nothing. A number written as 5.0 is a float to the
// parser and gives nothing too.
std::optional<int64_t> Integer(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

/// The standing fields of an answer: players and top always, the player's best and rank together or not
/// at all.
bool ReadStanding(const json& object, LeaderboardStanding& standing) {
    const std::optional<int64_t> players = Integer(object, "players"), top = Integer(object, "top");
    if (!players || !top) return false;
    standing.players = *players;
    standing.top = *top;
    return true;
}

// Neither field is a valid answer, from a player without a score. One without the other fails: a
// best of 120 with no rank compares true with false.
bool ReadOwn(const json& own, LeaderboardStanding& standing) {
    standing.best = Integer(own, "best");
    standing.rank = Integer(own, "rank");
    return standing.best.has_value() == standing.rank.has_value();
}

// The readers run on the request runner's worker, never in a frame. A field of the wrong type fails the
// answer; fields they do not know are a later service's and are left alone.
std::string ReadCredentials(std::string_view body, std::any& result) {
    // The last argument turns exceptions off: a body that is not JSON becomes a discarded value,
    // which is_object then refuses.
    const json root = json::parse(body, nullptr, false);
    if (!root.is_object() || !root.contains("player") || !root.contains("secret") ||
        !root["player"].is_string() || !root["secret"].is_string())
        return "not a registration";
    Credentials credentials{root["player"], root["secret"]};
    if (!IsHex(credentials.player, kPlayerIdDigits) || !IsHex(credentials.secret, kSecretDigits))
        return "not a player id and secret";
    result = std::move(credentials);
    return {};
}

std::string ReadSubmission(std::string_view body, std::any& result) {
    const json root = json::parse(body, nullptr, false);
    LeaderboardStanding standing;
    // ReadOwn has to run before best is tested, as it fills it. A submission's answer must hold a
    // best, while a board may come without one.
    if (!root.is_object() || !ReadStanding(root, standing) || !ReadOwn(root, standing) || !standing.best)
        return "not a standing";
    result = standing;
    return {};
}

std::string ReadBoard(std::string_view body, std::any& result) {
    const json root = json::parse(body, nullptr, false);
    Board board;
    if (!root.is_object() || !ReadStanding(root, board.standing) || !root.contains("scores") ||
        !root["scores"].is_array())
        return "not a board";
    // The player's own fields sit in an optional object here, not at the root as in a submission's
    // answer. Without it best and rank stay empty.
    if (root.contains("you") && (!root["you"].is_object() || !ReadOwn(root["you"], board.standing)))
        return "not a board";
    // Rows past kTopRows are checked but not kept, so a bad eleventh row still fails the whole
    // board.
    for (const json& row : root["scores"]) {
        const std::optional<int64_t> rank = row.is_object() ? Integer(row, "rank") : std::nullopt;
        const std::optional<int64_t> score = row.is_object() ? Integer(row, "score") : std::nullopt;
        if (!rank || !score) return "not a board";
        const auto mine = row.find("you");
        if (mine != row.end() && !mine->is_boolean()) return "not a board";
        if (board.top.size() < size_t(OnlineLeaderboard::kTopRows))
            board.top.push_back({*rank, *score, mine != row.end() && mine->get<bool>()});
    }
    result = std::move(board);
    return {};
}

/// What an answer to a submission means for the run sent.
enum class Answer { Taken, Refused, Unknown, NotNow };

// An unfinished or timed-out request is sorted out before its status is looked at. Taken and
// Refused make Submitted drop the run, so an unlisted status such as 500 falls to NotNow and the
// run stays queued.
Answer AnswerOf(const engine::WebRequest& request) {
    if (!request.isDone() || request.timedOut()) return Answer::NotNow;
    if (request.succeeded()) return Answer::Taken;
    switch (request.status()) {
        case 400:  // not a replay of this version
        case 409:  // another player sent it first
        case 413:  // longer than a run can be
        case 415:
        case 422:  // it does not play as recorded
            return Answer::Refused;
        case 401:
            return Answer::Unknown;
        default:  // no answer, too many requests, the service down
            return Answer::NotNow;
    }
}

// Gives null when the component is gone, where Instance would create a new one just to receive a
// late answer.
OnlineLeaderboard* Find() {
    return GameContext::Current().Find<OnlineLeaderboard>();
}

// The function is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by the next frame.
engine::Routine OnNextFrame(std::function<void()> call) {
    co_await engine::NextFrame();
    call();
}

}  // namespace

OnlineLeaderboard::~OnlineLeaderboard() {
    ForgetInstance(*this);
}

OnlineLeaderboard& OnlineLeaderboard::Instance() {
    return FindOrCreateInstance<OnlineLeaderboard>("OnlineLeaderboard", true);
}

bool OnlineLeaderboard::IsConfigured() {
    return !GameContext::Current().settings().leaderboardServer.empty();
}

ScoreQueue& OnlineLeaderboard::queue() {
    if (!m_queue) m_queue = std::make_unique<ScoreQueue>(engine().dataFolder().path());
    return *m_queue;
}

std::string OnlineLeaderboard::Url(std::string_view path) const {
    return GameContext::Current().settings().leaderboardServer + std::string(path);
}

// HTTP Basic fields, with the player id as user name and the secret as password; hex digits cannot
// contain the colon that parts them. Empty before sign-in, so a board request then goes out
// without an identity.
std::vector<std::pair<std::string, std::string>> OnlineLeaderboard::AuthorizationFields() const {
    if (!isSignedIn()) return {};
    return {{"Authorization", "Basic " + engine::Base64Encode(m_player + ":" + m_secret)}};
}

// Callbacks wait in m_signInWaiting whichever way the sign-in goes, and FinishSignIn calls them.
// Calls made during a registration share its one request, as Register returns early.
void OnlineLeaderboard::SignIn(std::function<void(bool)> done) {
    if (!m_credentialsRead) {
        // Stays set after ForgetCredentials, so the next SignIn skips the store and goes on to
        // Register.
        m_credentialsRead = true;
        // Read with the other saved files, at start-up, rather than in a frame of play.
        queue();
        const EncryptPrefs prefs(engine().settings());
        const std::string player = prefs.GetString(kPlayerKey).value_or("");
        const std::string secret = prefs.GetString(kSecretKey).value_or("");
        // Both are taken or neither, as isSignedIn looks at the player id alone.
        if (IsHex(player, kPlayerIdDigits) && IsHex(secret, kSecretDigits)) {
            m_player = player;
            m_secret = secret;
        }
    }
    if (done) m_signInWaiting.push_back(std::move(done));
    if (isSignedIn()) {
        // Put off by a frame so that a callback does not run inside its caller's own SignIn.
        StartCoroutine(OnNextFrame([] {
            if (OnlineLeaderboard* self = Find()) self->FinishSignIn(true);
        }));
        return;
    }
    Register();
}

// One registration at a time: a second could give the install another id. Registered clears the
// flag on success and on failure alike.
void OnlineLeaderboard::Register() {
    if (m_registering) return;
    m_registering = true;
    NetManager::Instance().Call(
        {.url = Url("v1/players"),
         .body = "{}",
         .contentType = "application/json",
         .reader = ReadCredentials},
        [](const engine::WebRequest& request) {
            if (OnlineLeaderboard* self = Find()) self->Registered(request);
        },
        false, NetManager::Requester::GAME);
}

void OnlineLeaderboard::Registered(const engine::WebRequest& request) {
    m_registering = false;
    const auto* credentials = request.succeeded() ? std::any_cast<Credentials>(&request.result()) : nullptr;
    if (!credentials) {
        DebugLog::LogWarning("The leaderboard service did not register this install: " + request.error());
        FinishSignIn(false);
        return;
    }
    m_player = credentials->player;
    m_secret = credentials->secret;
    // Stored before FinishSignIn starts sending, so runs do not go out under an id that the
    // settings do not yet hold.
    EncryptPrefs prefs(engine().settings());
    prefs.SetString(kPlayerKey, m_player);
    prefs.SetString(kSecretKey, m_secret);
    FinishSignIn(true);
}

void OnlineLeaderboard::FinishSignIn(bool success) {
    // The list is emptied before the callbacks run: one that calls SignIn again then adds to a new
    // list, not to the vector being looped over.
    std::vector<std::function<void(bool)>> waiting = std::exchange(m_signInWaiting, {});
    for (const auto& done : waiting) done(success);
    // A callback may have called LoadBoard and so started a send already; SendNext then returns on
    // m_sending.
    if (success) SendNext();
}

void OnlineLeaderboard::ForgetCredentials() {
    m_player.clear();
    m_secret.clear();
    EncryptPrefs prefs(engine().settings());
    prefs.DeleteKey(kPlayerKey);
    prefs.DeleteKey(kSecretKey);
}

void OnlineLeaderboard::Report(int32_t score, std::string replay) {
    if (replay.empty()) return;
    // The service keeps each player's best only: a run that cannot beat it is not worth its replay.
    std::optional<int64_t> best = m_standing ? m_standing->best : std::nullopt;
    if (const std::optional<int32_t> waiting = queue().highestScore())
        best = std::max<int64_t>(best.value_or(0), *waiting);
    // Waiting runs count as well as the known best: with a best of 500 and 700 queued, 650 is
    // dropped and 701 is added. With neither known, even a score of 0 is queued.
    if (best && score <= *best) return;
    queue().Add({score, std::move(replay)});
    if (isSignedIn())
        SendNext();
    else
        SignIn({});
}

// One run is out at a time, guarded by m_sending. A call while one is out, before sign-in or with
// an empty queue does nothing, so callers need not check first.
void OnlineLeaderboard::SendNext() {
    if (m_sending || !isSignedIn() || queue().runs().empty()) return;
    m_sending = true;
    NetManager::Instance().Call(
        {.url = Url("v1/scores"),
         .headers = AuthorizationFields(),
         .body = queue().runs().front().replay,
         .contentType = "application/octet-stream",
         .reader = ReadSubmission},
        [](const engine::WebRequest& request) {
            if (OnlineLeaderboard* self = Find()) self->Submitted(request);
        },
        false, NetManager::Requester::GAME);
}

void OnlineLeaderboard::Submitted(const engine::WebRequest& request) {
    // Cleared before the switch, as the SendNext calls below would return at once while it is set.
    m_sending = false;
    switch (AnswerOf(request)) {
        case Answer::Taken:
            if (const auto* standing = std::any_cast<LeaderboardStanding>(&request.result()))
                m_standing = *standing;
            queue().PopFront();
            SendNext();
            return;
        case Answer::Refused:
            DebugLog::LogWarning("The leaderboard service refused a run: " + request.text());
            // Left at the front, a refused run would be sent again and again and hold up those
            // behind it.
            queue().PopFront();
            SendNext();
            return;
        case Answer::Unknown:
            // The service no longer knows this install (its database was replaced): once a launch, the
            // install registers anew and its runs go again under the new id.
            ForgetCredentials();
            // The exchange gives the old value: false the first time, so SignIn runs and
            // registers, and true from then on, so the queue waits for another caller to sign in.
            if (!std::exchange(m_registeredAgain, true)) SignIn({});
            return;
        case Answer::NotNow:
            return;  // sent again at the next sign-in, run or look at the board
    }
}

void OnlineLeaderboard::LoadBoard(std::function<void(BoardRead)> done, NetManager::Requester requester) {
    // The board request does not wait for this run, so the board read may not count it yet;
    // Submitted updates the standing when its own answer comes.
    SendNext();
    NetManager::Instance().Call(
        {.url = Url("v1/leaderboard?limit=" + std::to_string(kTopRows)),
         .headers = AuthorizationFields(),
         .reader = ReadBoard},
        [done = std::move(done)](const engine::WebRequest& request) {
            OnlineLeaderboard* self = Find();
            const auto* board = request.succeeded() ? std::any_cast<Board>(&request.result()) : nullptr;
            if (self && board) {
                self->m_standing = board->standing;
                self->m_top = board->top;
            }
            // The component is updated before the callback, which can therefore read standing and
            // topScores. With the component gone the callback still runs, but does not get Read.
            if (!done) return;
            if (self && board)
                done(BoardRead::Read);
            else
                done(!request.isDone() || request.timedOut() ? BoardRead::NoAnswer : BoardRead::Failed);
        },
        requester == NetManager::Requester::PLAYER, requester);
}
