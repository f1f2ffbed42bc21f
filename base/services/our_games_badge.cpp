/*
 * Keeps the more-games badge from two saved texts: the count of feed entries last seen, and a
 * Friday mark of 0 or 1. CheckOurGamesState raises the badge, first from the weekday and later
 * from the feed's answer, so NEW may replace BANG. MarkSeen records what was seen and takes the
 * badge down.
 */
#include "base/services/our_games_badge.h"

#include "base/game_context.h"
#include "base/game_manager.h"
#include "base/safe_int.h"
#include "base/services/net_manager.h"
#include "base/services/promotion_json.h"
#include "platform/device/device_calendar.h"
#include "platform/runtime/engine.h"

using CustomEnum::GameDataKey;
using CustomEnum::OurGamesState;

namespace {

bool TodayIsFriday() {
    return engine::Engine::Current().calendar().Today().weekday == engine::Weekday::Friday;
}

// The saved count of seen feed entries; a text that does not parse counts as 0.
int32_t SavedFeedLength(const GameManager& manager) {
    int32_t length = 0;
    if (!CustomUtil::ParseInt32(manager.GetData(GameDataKey::OURGAMES_LENGTH), length)) length = 0;
    return length;
}

bool Contains(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

}  // namespace

namespace OurGamesBadge {

void CheckOurGamesState() {
    GameManager& manager = GameManager::Instance();
    const std::string bang = manager.GetData(GameDataKey::OURGAMES_BANG);
    if (TodayIsFriday()) {
        // MarkSeen turns the mark to 1 on a Friday, and a check on another day turns it back to 0,
        // ready for the next Friday.
        if (Contains(bang, '0')) manager.SetOurGamesState(OurGamesState::BANG);
    } else if (Contains(bang, '1')) {
        manager.SetData(GameDataKey::OURGAMES_BANG, "0");
    }
    // The player asked for nothing here: a feed that does not come leaves the badge as it is, quietly.
    NetManager::Instance().GetFeed<JsonData::OurgameJsonArray>(
        GameContext::Current().settings().OurGamesFeed(),
        [](const JsonData::OurgameJsonArray& feed) {
            GameManager& game = GameManager::Instance();
            // Only the count is compared: going from 8 games to 7 raises NEW as well, but swapping
            // one game for another does not.
            if (SavedFeedLength(game) != int64_t(feed.games.size()))
                game.SetOurGamesState(OurGamesState::NEW);
        },
        [](const std::string&) {}, false, NetManager::Requester::GAME);
}

void MarkSeen(const JsonData::OurgameJsonArray& feed) {
    GameManager& manager = GameManager::Instance();
    const int64_t length = int64_t(feed.games.size());
    if (SavedFeedLength(manager) != length)
        manager.SetData(GameDataKey::OURGAMES_LENGTH, std::to_string(length));
    if (TodayIsFriday() && Contains(manager.GetData(GameDataKey::OURGAMES_BANG), '0'))
        manager.SetData(GameDataKey::OURGAMES_BANG, "1");
    if (manager.GetOurGamesState() != OurGamesState::NONE) manager.SetOurGamesState(OurGamesState::NONE);
}

}  // namespace OurGamesBadge
