#pragma once
#include <cstdint>

namespace engine {
class GameObject;
}
class AutoplayBot;

/// The bot on `session` (an object that survives scene changes), judging its jumps by the game's jump
/// advisor, its slips drawn from `seed`. The launch and the tests start it the same way.
AutoplayBot& AddAutoplayBot(engine::GameObject& session, uint64_t seed);
