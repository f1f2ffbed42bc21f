/*
 * Finds the game context an engine owns, or gives it a new one with default settings when its
 * owner context is missing or of another type.
 */
#include "base/game_context.h"

#include <memory>

#include "platform/runtime/engine.h"

GameContext& GameContext::Of(engine::Engine& engine) {
    if (auto* context = dynamic_cast<GameContext*>(engine.ownerContext())) return *context;
    return Create(engine, GameSettings{});
}

GameContext& GameContext::Current() {
    return Of(engine::Engine::Current());
}

GameContext& GameContext::Create(engine::Engine& engine, GameSettings settings) {
    auto context = std::make_unique<GameContext>(std::move(settings));
    GameContext& made = *context;
    // The engine takes ownership here, so only the reference taken above remains to return.
    engine.SetOwnerContext(context.release());
    return made;
}
