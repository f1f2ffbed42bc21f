#pragma once

class CarpetRoot;
class Player;

/// Whether a tap now would land Pello on the carpet he must reach next: the one above, or the one two
/// above when a double jump is armed. He jumps straight up from where his sliding carpet has taken him
/// by the time the tap is read, so that place and his place now must both lie under the target's
/// landing surface and clear of the side boxes of every carpet he would rise through. A pure question
/// for the autoplay bot: it changes nothing.
bool IsGoodMomentToJump(const Player& player, const CarpetRoot& carpetRoot);
