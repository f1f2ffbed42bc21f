#pragma once

namespace JsonData {
struct OurgameJsonArray;
}

/// The more-games badge: NEW when the list feed's length differs from the one the player last saw,
/// BANG on Fridays until the player has opened the list that day.
namespace OurGamesBadge {

/// The start-up check behind GameManager.CheckOurGamesState: the Friday mark now, the feed's length
/// when "ourgames.json" answers.
void CheckOurGamesState();
/// The seen-feed bookkeeping, run each time the more-games screen has read its feed.
void MarkSeen(const JsonData::OurgameJsonArray& feed);

}  // namespace OurGamesBadge
