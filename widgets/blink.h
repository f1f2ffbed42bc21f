#pragma once
#include "platform/scene/component.h"

namespace engine {
class GameObject;
}

/// Shows and hides one object every half second of game time for as long as it is enabled.
class Blink : public engine::Component {
public:
    static constexpr float BLINK_TIME = 0.5f;

    bool m_isBlink = false;
    /// The object shown and hidden; set in the scene; may be empty.
    engine::GameObject* m_blinkObject = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override { m_isBlink = false; }

private:
    engine::Routine CBlinkObject(float second);
};
