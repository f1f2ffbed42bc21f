/*
 * Holds the player's state as a plain value that other code sets and reads, and declares the move
 * onto a carpet.
 */
#pragma once
#include "common/custom_enum.h"
#include "platform/scene/component.h"

class Carpet;

/// Pello.
class Player : public engine::Component {
public:
    enum class DeathCause { None, CarpetHit, FellBelow, ThrownOff };
    DeathCause deathCause() const { return DeathCause::None; }
    void SetCarpetParent(Carpet* carpet, bool isFirst);
    CustomEnum::PlayerState GetPlayerState() const { return m_playerState; }
    // Stores the state as given, with no check of the transition from the previous one.
    void SetPlayerState(CustomEnum::PlayerState state) { m_playerState = state; }
    void MadStop() {}

private:
    CustomEnum::PlayerState m_playerState = CustomEnum::PlayerState::NONE;
};
