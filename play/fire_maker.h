#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

class FireCracker;

/// Sets off a firework every few seconds somewhere across the view, from the moment the play scene
/// reaches its home screen. Finished fireworks are hidden and kept, one pool per type, and the most
/// recently pooled one is reused first. The spawner's object is expected at world height 0, centred
/// horizontally on the view.
class FireMaker : public engine::Component {
public:
    static constexpr int FIRE_TYPE_COUNT = 2;
    static constexpr double FIRE_INTERVAL = 3.0;  // seconds of game time

    engine::Transform* m_cameraTr = nullptr;                      // set in the scene
    std::array<engine::Template, FIRE_TYPE_COUNT> m_fireCracker;  // one per type; set in the scene

    /// Starts the spawning routine: one firework now and one every FIRE_INTERVAL seconds after.
    void StartFireCracker();
    /// Sets off one firework of a random type now.
    void AddFireCracker();
    /// Takes a finished firework back into its type's pool.
    void RemoveFireCracker(FireCracker& fire);

    /// The fireworks of a type now playing, oldest first, and its pooled objects, the last of which is
    /// reused next. Both are empty while the spawner is disabled.
    std::span<FireCracker* const> playing(int type) const;
    std::span<engine::GameObject* const> pooled(int type) const;
    /// Fireworks set off since the spawner came to life.
    int fireworksSet() const { return m_fireworksSet; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CStartFireCracker();

    std::vector<std::vector<FireCracker*>> m_fireCrackerList;
    std::vector<std::vector<engine::GameObject*>> m_fireCrackerStack;
    engine::RoutineHandle m_startRoutine;
    int m_fireworksSet = 0;
};
