#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>

#include "build_settings.h"
#include "platform/runtime/owner_context.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

/// What a launch sets for the game (a command line, a test): the content server's base address, ending
/// in "/cdn/html5-common/", and the feeds' addresses that follow from it; the leaderboard service's base
/// address, ending in "/", or none.
struct GameSettings {
    std::string contentServer = build_settings::SERVER_ADDRESS;
    std::string leaderboardServer = build_settings::LEADERBOARD_ADDRESS;

    std::string OurGamesFeed() const { return contentServer + "ourgames.json"; }
    std::string GameBannerFeed() const { return contentServer + "GameBanner.json"; }
    std::string OurGamesBannerFeed() const { return contentServer + "ourgames_banner.json"; }
};

/// The game's managers and services of one engine, and the settings of its launch. The boot scene
/// registers the game manager, which starts the services in its fixed order; a service asked for before
/// anyone made it is made then (see FindOrCreateInstance). Each engine owns its own context, so a test's
/// engine starts from a fresh one and leaves nothing behind.
class GameContext : public engine::OwnerContext {
public:
    explicit GameContext(GameSettings settings) : m_settings(std::move(settings)) {}

    /// The engine's context, made with the build's settings when the engine has none yet.
    static GameContext& Of(engine::Engine& engine);
    /// The current engine's context.
    static GameContext& Current();
    /// Gives the engine a fresh context with these settings (before its first scene).
    static GameContext& Create(engine::Engine& engine, GameSettings settings);

    const GameSettings& settings() const { return m_settings; }

    /// The registered T, or null.
    template <class T>
    T* Find() const {
        auto it = m_instances.find(typeid(T));
        return it == m_instances.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    void Register(T& instance) {
        m_instances[typeid(T)] = &instance;
    }
    /// Forgets `instance` if it is the registered T: a destroyed component is never handed out.
    template <class T>
    void Forget(const T& instance) {
        auto it = m_instances.find(typeid(T));
        if (it != m_instances.end() && it->second == &instance) m_instances.erase(it);
    }

private:
    GameSettings m_settings;
    std::unordered_map<std::type_index, engine::Component*> m_instances;
};
