#include "base/services/social_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/alert_manager.h"
#include "base/instance.h"
#include "base/safe_int.h"
#include "base/services/online_leaderboard.h"
#include "platform/core/parse_number.h"
#include "platform/runtime/engine.h"
#include "platform/services/services.h"

namespace {

// The shortest fixed-point text that reads back as the same float, as to_chars writes it (which not every
// standard library can): the value rounded to the fewest places that give it back.
std::string ShortestFixed(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[192];  // FLT_MAX's 39 digits, or the 149 places of the smallest float
    for (int places = 0;; ++places) {
        const int length = std::snprintf(buffer, sizeof buffer, "%.*f", places, double(value));
        // The decimal point is the locale's: only the digits are taken.
        std::string digits;
        for (char c : std::string_view(buffer, std::min(size_t(length), sizeof buffer - 1)))
            if (c >= '0' && c <= '9') digits += c;
        const size_t whole = digits.size() - size_t(places);
        std::string text = (std::signbit(value) ? "-" : "") + digits.substr(0, whole);
        if (places > 0) text += "." + digits.substr(whole);
        if (engine::ParseNumber<float>(text) == value) return text;
    }
}

// The "N" number format of the en-US culture: group separators and `decimals` places, rounded half
// away from zero from the shortest text that reads back as the same single-precision value.
std::string FormatNumber(float value, int decimals) {
    std::string text = ShortestFixed(value);
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t dot = text.find('.');
    std::string digits = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    const bool roundUp = fraction.size() > size_t(decimals) && fraction[size_t(decimals)] >= '5';
    fraction.resize(size_t(decimals), '0');
    digits += fraction;
    if (roundUp) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const std::string whole = digits.substr(0, digits.size() - size_t(decimals));
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + "." + digits.substr(whole.size());
}

}  // namespace

SocialManager::~SocialManager() {
    ForgetInstance(*this);
}

SocialManager& SocialManager::Instance() {
    return FindOrCreateInstance<SocialManager>("SocialManager", true);
}

engine::GameServices& SocialManager::Client() const {
    return engine().services().gameServices();
}

void SocialManager::Init() {
    engine::GameServices& client = Client();
    client.Initialize(engine::GameServicesConfiguration{});
    client.SetDebugLogging(false);
    Login([](bool) {});
    if (OnlineLeaderboard::IsConfigured()) OnlineLeaderboard::Instance().SignIn({});
}

bool SocialManager::Login(std::function<void(bool)> callback) {
    engine::GameServices& client = Client();
    if (client.isAuthenticated()) return true;
    client.Authenticate(std::move(callback));
    return false;
}

void SocialManager::Logout() {
    Client().SignOut();
}

void SocialManager::OpenLeaderboard(const std::function<void()>& open) {
    if (OnlineLeaderboard::IsConfigured()) {
        OpenOnlineLeaderboard(open);
        return;
    }
    // A player who pressed RANKING hears why nothing opens when the sign-in fails.
    if (Login([open](bool success) {
            if (success)
                open();
            else
                AlertManager::Instance().ShowMessage(CustomEnum::LanguageTextType::LEADERBOARD_UNAVAILABLE,
                                                     AlertManager::AlertType::OK);
        }))
        open();
}

void SocialManager::OpenOnlineLeaderboard(const std::function<void()>& open) {
    // Signed in, the board is read afresh (the player waits, with the loading indicator); a sign-in or a read
    // that fails tells the player that the leaderboard is unavailable. A read that the service never
    // answered has told of the failed communication already.
    auto tell = [] {
        AlertManager::Instance().ShowMessage(CustomEnum::LanguageTextType::LEADERBOARD_UNAVAILABLE,
                                             AlertManager::AlertType::OK);
    };
    auto read = [open, tell] {
        OnlineLeaderboard::Instance().LoadBoard(
            [open, tell](OnlineLeaderboard::BoardRead outcome) {
                if (outcome == OnlineLeaderboard::BoardRead::Read)
                    open();
                else if (outcome == OnlineLeaderboard::BoardRead::Failed)
                    tell();
            },
            NetManager::Requester::PLAYER);
    };
    OnlineLeaderboard& online = OnlineLeaderboard::Instance();
    if (online.isSignedIn()) {
        read();
        return;
    }
    online.SignIn([read, tell](bool success) {
        if (success)
            read();
        else
            tell();
    });
}

void SocialManager::ShowLeaderboardUI() {
    // Looked up when it opens: this manager may be gone by the time a sign-in answers.
    OpenLeaderboard([] { engine::Engine::Current().services().gameServices().ShowLeaderboardUI(); });
}

std::optional<int64_t> SocialManager::bestScore(const std::string& boardID) const {
    return Client().bestScore(boardID);
}

std::vector<int64_t> SocialManager::recentScores(const std::string& boardID) const {
    return Client().recentScores(boardID);
}

void SocialManager::ShowAchievementUI() {
    if (Login([](bool success) {
            if (success) engine::Engine::Current().services().gameServices().ShowAchievementsUI();
        }))
        Client().ShowAchievementsUI();
}

void SocialManager::UnlockAchievement(const std::string& achievementID, bool isUnlock) {
    if (Client().isAuthenticated() && isUnlock) Client().ReportProgress(achievementID, 100.0, [](bool) {});
}

void SocialManager::IncrementAchievement(const std::string& achievementID, int step, int) {
    if (Client().isAuthenticated() && step >= 0)
        Client().IncrementAchievement(achievementID, step, [](bool) {});
}

void SocialManager::ReportScore(int score, const std::string& boardID, std::string replay) {
    if (Client().isAuthenticated()) Client().ReportScore(int64_t(score), boardID, [](bool) {});
    if (OnlineLeaderboard::IsConfigured()) OnlineLeaderboard::Instance().Report(score, std::move(replay));
}

void SocialManager::InitTopPercent(const std::string& boardID) {
    m_topScore = 0;
    if (OnlineLeaderboard::IsConfigured()) {
        OnlineLeaderboard& online = OnlineLeaderboard::Instance();
        if (!online.isSignedIn()) online.SignIn({});
        online.LoadBoard(
            [](OnlineLeaderboard::BoardRead read) {
                auto* self = GameContext::Current().Find<SocialManager>();
                const auto& standing = OnlineLeaderboard::Instance().standing();
                if (self && read == OnlineLeaderboard::BoardRead::Read && standing)
                    self->m_topScore = int(std::min<int64_t>(standing->top, INT32_MAX));
            },
            NetManager::Requester::GAME);
        return;
    }
    if (!Client().isAuthenticated()) return;
    Client().LoadScores(
        boardID, engine::LeaderboardStart::TopScores, 1, engine::LeaderboardCollection::Public,
        engine::LeaderboardTimeSpan::AllTime, [](const engine::LeaderboardScoreData& data) {
            auto* self = GameContext::Current().Find<SocialManager>();
            if (!self) return;
            int32_t best = 0;
            if (data.scores.empty() || !CustomUtil::ParseInt32(data.scores[0].formattedValue, best)) best = 0;
            self->m_topScore = best;
        });
}

std::optional<std::string> SocialManager::GetTopPercentPrecess(int score) const {
    int64_t top = m_topScore;
    if (OnlineLeaderboard::IsConfigured()) {
        const OnlineLeaderboard* online = GameContext::Current().Find<OnlineLeaderboard>();
        if (!online || !online->isSignedIn()) return std::nullopt;
        if (online->standing()) top = online->standing()->top;
    } else if (!Client().isAuthenticated()) {
        return std::nullopt;
    }
    // Single precision throughout: 9990 of 10000 must come out just under 0.1 and show two decimals.
    const float ratio = float(score) / float(top == 0 ? 1 : top);
    const float value = std::max((1.0f - ratio) * 100.0f, 0.01f);
    return FormatNumber(value, value <= 0.1f ? 2 : 1);
}
