#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/leaderboard/replay_judge.h"

namespace leaderboard {

// How the server and its replay workers talk, over a stream socket of a socket pair (where writing to a
// peer that is gone fails, rather than raising SIGPIPE). A request is a replay: its length (4 bytes,
// little-endian) and its bytes. An answer is a verdict: its kind (1 byte), its score (8 bytes), the length
// of its reason (4 bytes) and the reason.

/// Writes the whole request; false when the peer is gone (errno says why).
bool WriteReplay(int fd, std::string_view replay);
/// The next request; nothing at the end of the stream, on a read error or past `maxBytes`.
std::optional<std::string> ReadReplay(int fd, size_t maxBytes);

bool WriteVerdict(int fd, const Verdict& verdict);
/// The answer, read by `deadline`; nothing when the stream ends, fails, or the deadline passes first.
std::optional<Verdict> ReadVerdict(int fd, std::chrono::steady_clock::time_point deadline);

}  // namespace leaderboard
