/*
 * Hands the bot its jump test as a callback that looks up the play scene on every call, so the bot
 * holds no scene pointer across scene changes.
 */
#include "app/autoplay_session.h"

#include "app/autoplay_bot.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "play/jump_advisor.h"
#include "play/play_scene.h"

AutoplayBot& AddAutoplayBot(engine::GameObject& session, uint64_t seed) {
    auto& bot = session.AddComponent<AutoplayBot>();
    bot.SeedSlips(seed);
    bot.shouldJump = [] {
        PlayScene* play = PlayScene::Instance();
        return play && play->m_player && play->m_carpetRoot &&
               IsGoodMomentToJump(*play->m_player, *play->m_carpetRoot);
    };
    return bot;
}
