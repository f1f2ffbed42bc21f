/*
 * Carries replays and verdicts over a stream socket as fixed-width little-endian numbers followed
 * by raw bytes. Writers go through WriteAll and readers through ReadAll, which loop over partial
 * transfers, so a message is either handled whole or reported as failed. After a failure the
 * stream may stand in the middle of a message, so the next bytes cannot be taken for the start of
 * a new one.
 */
#include "server/leaderboard/judge_protocol.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace leaderboard {

namespace {

// Both ends keep to this: WriteVerdict cuts a longer reason, and ReadVerdict refuses one.
constexpr size_t kMaxReasonBytes = 4096;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes.remove_prefix(size_t(wrote));
    }
    return true;
}

/// Reads exactly `count` bytes, waiting no later than `deadline` when it is given.
bool ReadAll(int fd, char* out, size_t count, std::optional<std::chrono::steady_clock::time_point> deadline) {
    while (count > 0) {
        if (deadline) {
            // Worked out again on each pass, so interrupted polls or bytes that trickle in cannot
            // stretch the deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            pollfd ready{fd, POLLIN, 0};
            // A negative timeout would make poll wait without limit, so a deadline already passed
            // counts as a timeout here.
            const int polled = left.count() > 0 ? poll(&ready, 1, int(left.count())) : 0;
            if (polled < 0 && errno == EINTR) continue;
            if (polled <= 0) return false;
        }
        const ssize_t got = read(fd, out, count);
        if (got < 0 && errno == EINTR) continue;
        // Zero is the end of the stream; with bytes still owed, that is a failure.
        if (got <= 0) return false;
        out += got;
        count -= size_t(got);
    }
    return true;
}

std::string Fixed(uint64_t value, int bytes) {
    std::string out;
    // Lowest byte first: 300 in 4 bytes is 0x2C, 0x01, 0, 0.
    for (int i = 0; i < bytes; ++i) out += char(uint8_t(value >> (8 * i)));
    return out;
}

uint64_t FromFixed(const char* in, int bytes) {
    uint64_t value = 0;
    // The cast to uint8_t comes first because a plain char may be signed: 0x80 would otherwise
    // widen to a negative number and set all the higher bits.
    for (int i = 0; i < bytes; ++i) value |= uint64_t(uint8_t(in[i])) << (8 * i);
    return value;
}

}  // namespace

bool WriteReplay(int fd, std::string_view replay) {
    return WriteAll(fd, Fixed(replay.size(), 4)) && WriteAll(fd, replay);
}

std::optional<std::string> ReadReplay(int fd, size_t maxBytes) {
    char length[4];
    if (!ReadAll(fd, length, sizeof length, std::nullopt)) return std::nullopt;
    const size_t size = FromFixed(length, 4);
    // Checked before the string is allocated, so the length a peer sends cannot demand more memory
    // than maxBytes.
    if (size > maxBytes) return std::nullopt;
    std::string replay(size, '\0');
    if (!ReadAll(fd, replay.data(), size, std::nullopt)) return std::nullopt;
    return replay;
}

bool WriteVerdict(int fd, const Verdict& verdict) {
    const std::string_view why = std::string_view(verdict.why).substr(0, kMaxReasonBytes);
    return WriteAll(fd, Fixed(uint64_t(verdict.kind), 1) + Fixed(uint64_t(verdict.score), 8) +
                            Fixed(why.size(), 4) + std::string(why));
}

std::optional<Verdict> ReadVerdict(int fd, std::chrono::steady_clock::time_point deadline) {
    // 1 + 8 + 4 bytes: the kind at offset 0, the score at 1 and the reason's length at 9.
    char head[13];
    if (!ReadAll(fd, head, sizeof head, deadline)) return std::nullopt;
    const uint64_t kind = FromFixed(head, 1);
    const size_t whySize = FromFixed(head + 9, 4);
    // Unavailable serves as the highest valid kind; an enumerator added after it would be refused
    // until this bound moves.
    if (kind > uint64_t(Verdict::Kind::Unavailable) || whySize > kMaxReasonBytes) return std::nullopt;
    Verdict verdict{Verdict::Kind(kind), int64_t(FromFixed(head + 1, 8)), std::string(whySize, '\0')};
    if (!ReadAll(fd, verdict.why.data(), whySize, deadline)) return std::nullopt;
    return verdict;
}

}  // namespace leaderboard
