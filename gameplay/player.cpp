/*
 * Seats the player on a carpet by reparenting, at local height 0.2; a null carpet changes nothing.
 */
#include "gameplay/player.h"

#include "gameplay/carpet.h"
#include "platform/scene/game_object.h"

void Player::SetCarpetParent(Carpet* carpet, bool) {
    if (!carpet) return;
    transform().SetParent(&carpet->transform(), false);
    transform().SetLocalPosition({0, 0.2f, 0});
}
