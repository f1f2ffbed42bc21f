#pragma once

class GameManager;

/// Wires the online services into the game manager's start-up: analytics, game services with a
/// sign-in attempt and the ad network start in Init, and the badge check runs the feed's check.
void WireOnlineServices(GameManager& manager);
