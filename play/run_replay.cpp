/*
 * Turns recorded runs into a compact byte file and back, and judges whether a run's values are
 * possible. Encode sends each run through WriteRun and seals the bytes with a checksum. Decode
 * goes the other way: CheckedBody tests size, mark and checksum, then a Reader feeds ReadRun,
 * which ends by asking ProblemWith. WriteRun and ReadRun must handle the same fields in the same
 * order, because nothing in the bytes marks where a field begins.
 */
#include "play/run_replay.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/crc32.h"
#include "platform/core/fnv_hash.h"

namespace replay {

namespace {

constexpr uint8_t kMark[4] = {'P', 'L', 'R', 'Y'};
constexpr size_t kChecksumBytes = 4;
// The engine carries at most eight fixed steps into a frame; a little room for rounding either side.
constexpr double kMaxCarrySeconds = 1;
// Lets a carry a hair below zero pass, such as -0.0000005.
constexpr double kCarryRounding = 1e-6;
// The fewest bytes a run takes: its fixed-size fields and a byte for each varint.
constexpr size_t kMinRunBytes = 8 + 8 + 8 + 8 + 8;

class Writer {
public:
    void Bytes(std::span<const uint8_t> bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }
    // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02, and anything below 128 takes one byte.
    void Varint(uint64_t value) {
        while (value >= 0x80) {
            m_out.push_back(uint8_t(value | 0x80));
            value >>= 7;
        }
        m_out.push_back(uint8_t(value));
    }
    // Shifting the value out lowest byte first gives the same file whatever the machine's own byte
    // order.
    void Fixed64(uint64_t value) {
        for (int i = 0; i < 8; ++i) m_out.push_back(uint8_t(value >> (8 * i)));
    }
    // Stores the exact bits, so a step or carry comes back without the rounding a decimal text
    // could bring.
    void Double(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Fixed64(bits);
    }
    void Byte(uint8_t value) { m_out.push_back(value); }
    // Covers what has been written so far, so it must be the last thing written before Take.
    void Checksum() {
        const uint32_t crc = engine::Crc32(m_out);
        for (int i = 0; i < 4; ++i) m_out.push_back(uint8_t(crc >> (8 * i)));
    }
    std::vector<uint8_t> Take() { return std::move(m_out); }

private:
    std::vector<uint8_t> m_out;
};

/// Reads the fields in order; once anything is missing or malformed every later read fails too.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    // Cannot wrap below zero: m_at moves only while it is still inside the bytes.
    size_t left() const { return m_bytes.size() - m_at; }

    // Takes at most ten bytes, at shifts 0 to 63. A failed Byte gives 0, which has no high bit, so
    // the loop ends there and returns 0 with ok() false.
    uint64_t Varint() {
        uint64_t value = 0;
        for (int shift = 0; m_ok && shift < 64; shift += 7) {
            const uint8_t b = Byte();
            // The tenth byte may only hold the top bit of 64.
            if (shift == 63 && b > 1) m_ok = false;
            value |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return m_ok ? value : 0;
        }
        // Reached when the reader had already failed, or when the tenth byte still asks for
        // another.
        m_ok = false;
        return 0;
    }
    uint64_t Fixed64() {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= uint64_t(Byte()) << (8 * i);
        return m_ok ? value : 0;
    }
    double Double() {
        const uint64_t bits = Fixed64();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Every read comes down to this bounds check. The failure sticks, so a caller may read several
    // fields and test ok() once before using them.
    uint8_t Byte() {
        if (!m_ok || m_at >= m_bytes.size()) {
            m_ok = false;
            return 0;
        }
        return m_bytes[m_at++];
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
    bool m_ok = true;
};

void WriteRun(Writer& w, const Replay& run) {
    const StartState& s = run.start;
    w.Fixed64(s.seed);
    w.Varint(s.drawn);
    w.Double(s.frameSeconds);
    w.Double(s.fixedCarry);
    w.Varint(s.width);
    w.Varint(s.height);
    w.Varint(run.events.size());
    uint32_t previous = 0;
    for (const Event& e : run.events) {
        // The low bit is left free to tell a jump from the rest. After an input on frame 7, a jump
        // on frame 12 is written as 10, and a Pause there as 11 and then its byte, 2. Frames must
        // not go down: the 32-bit difference would wrap to a huge gap.
        const uint64_t gap = uint64_t(e.frame - previous) * 2;
        previous = e.frame;
        if (e.input == Input::Jump) {
            w.Varint(gap);
        } else {
            w.Varint(gap + 1);
            w.Byte(uint8_t(e.input));
        }
    }
    const Ending& end = run.ending;
    // A negative score widens to a huge number, which ReadRun refuses as out of range.
    w.Varint(uint64_t(end.score));
    w.Varint(uint64_t(end.landings));
    w.Byte(uint8_t(end.death));
    w.Varint(end.frames);
    w.Fixed64(end.hash);
}

// The fields in order, each within its type; `error` says what is not (empty when the file is cut short).
bool ReadRun(Reader& r, Replay& run, std::string& error) {
    StartState& s = run.start;
    s.seed = r.Fixed64();
    s.drawn = r.Varint();
    s.frameSeconds = r.Double();
    s.fixedCarry = r.Double();
    const uint64_t width = r.Varint(), height = r.Varint();
    const uint64_t count = r.Varint();
    if (!r.ok()) return false;
    // Tested before narrowing, or a width of 65537 would quietly turn into 1.
    if (width > UINT16_MAX || height > UINT16_MAX) {
        error = "its screen size is out of range";
        return false;
    }
    s.width = uint16_t(width);
    s.height = uint16_t(height);
    // Each input takes a byte at least: a larger count cannot be right, and must not be reserved.
    if (count > r.left()) return false;
    run.events.clear();
    run.events.reserve(size_t(count));
    uint64_t frame = 0;
    for (uint64_t i = 0; i < count && r.ok(); ++i) {
        const uint64_t coded = r.Varint();
        const uint8_t kind = coded & 1 ? r.Byte() : uint8_t(Input::Jump);
        // A jump has to use the short, even form, so the long form naming a jump is refused.
        if ((coded & 1) && kind == uint8_t(Input::Jump)) {
            error = "it holds an input of an unknown kind";
            return false;
        }
        // This sum cannot overflow: the frame so far fits in 32 bits and the halved gap in 63.
        frame += coded >> 1;
        if (frame > UINT32_MAX) {
            error = "an input lies past the last frame a run can have";
            return false;
        }
        // The kind is still unchecked here; ProblemWith refuses one outside the known inputs, as
        // it does an unknown death below.
        run.events.push_back({uint32_t(frame), Input(kind)});
    }
    Ending& end = run.ending;
    const uint64_t score = r.Varint(), landings = r.Varint();
    end.death = Death(r.Byte());
    const uint64_t frames = r.Varint();
    end.hash = r.Fixed64();
    // Returning with `error` empty makes Decode report the run as cut short.
    if (!r.ok()) return false;
    if (score > uint64_t(std::numeric_limits<int32_t>::max()) ||
        landings > uint64_t(std::numeric_limits<int32_t>::max()) || frames > UINT32_MAX) {
        error = "its ending is out of range";
        return false;
    }
    end.score = int32_t(score);
    end.landings = int32_t(landings);
    end.frames = uint32_t(frames);
    // Decoded runs pass the same test as any other, so the range and order rules live in one
    // place.
    error = ProblemWith(run);
    return error.empty();
}

}  // namespace

std::vector<uint8_t> Encode(std::span<const Replay> runs) {
    Writer w;
    w.Bytes(kMark);
    w.Varint(kVersion);
    w.Varint(runs.size());
    for (const Replay& run : runs) WriteRun(w, run);
    w.Checksum();
    return w.Take();
}

std::vector<uint8_t> Encode(const Replay& run) {
    return Encode(std::span<const Replay>(&run, 1));
}

namespace {

/// The file's body after the mark when the mark and the checksum are right; `error` says what is wrong.
std::optional<std::span<const uint8_t>> CheckedBody(std::span<const uint8_t> bytes, std::string& error) {
    // Comes first, so the checksum is never computed over an oversized input.
    if (bytes.size() > kMaxFileBytes) {
        error = "too large to be a replay (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    if (bytes.size() < sizeof kMark || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0) {
        error = "not a replay (it does not start with PLRY)";
        return std::nullopt;
    }
    // The shortest length that can be split: four bytes of mark, one of version and four of
    // checksum, nine in all. The slicing below relies on it.
    if (bytes.size() < sizeof kMark + 1 + kChecksumBytes) {
        error = "damaged: cut short";
        return std::nullopt;
    }
    const std::span<const uint8_t> body = bytes.first(bytes.size() - kChecksumBytes);
    const std::span<const uint8_t> stored = bytes.last(kChecksumBytes);
    const uint32_t crc = uint32_t(stored[0]) | uint32_t(stored[1]) << 8 | uint32_t(stored[2]) << 16 |
                         uint32_t(stored[3]) << 24;
    if (engine::Crc32(body) != crc) {
        error = "damaged: its checksum does not match (cut short or changed)";
        return std::nullopt;
    }
    // A view into the caller's bytes that starts at the version; those bytes must outlive it.
    return body.subspan(sizeof kMark);
}

}  // namespace

// Reads no further than the version, since what follows it may be laid out differently in another
// version.
std::optional<uint64_t> VersionOf(std::span<const uint8_t> bytes) {
    std::string ignored;
    const auto body = CheckedBody(bytes, ignored);
    if (!body) return std::nullopt;
    Reader r(*body);
    const uint64_t version = r.Varint();
    return r.ok() ? std::optional(version) : std::nullopt;
}

std::optional<std::vector<Replay>> Decode(std::span<const uint8_t> bytes, std::string& error) {
    const auto body = CheckedBody(bytes, error);
    if (!body) return std::nullopt;
    Reader r(*body);
    const uint64_t version = r.Varint();
    if (!r.ok()) {
        error = "damaged: its version cannot be read";
        return std::nullopt;
    }
    // Must come before the run count is read, as the rest has a known layout for this version
    // alone.
    if (version != kVersion) {
        error = "a replay of version " + std::to_string(version) + ", and this game plays version " +
                std::to_string(kVersion) + " only";
        return std::nullopt;
    }
    // The limit below divides instead of multiplying, so a huge count cannot overflow it. With 100
    // bytes left and at least 40 to a run, at most 2 runs are accepted.
    const uint64_t count = r.Varint();
    // A larger count cannot be right, and must not be reserved.
    if (!r.ok() || count > r.left() / kMinRunBytes) {
        error = "damaged: its run count is wrong";
        return std::nullopt;
    }
    std::vector<Replay> runs(static_cast<size_t>(count));
    for (size_t i = 0; i < runs.size(); ++i) {
        std::string why;
        if (!ReadRun(r, runs[i], why)) {
            error = "damaged: run " + std::to_string(i + 1) + (why.empty() ? " is cut short" : ": " + why);
            return std::nullopt;
        }
    }
    // The checksum would match with extra bytes inside it, so leftovers have to be looked for
    // separately.
    if (r.left() != 0) {
        error = "damaged: it goes on after its last run";
        return std::nullopt;
    }
    return runs;
}

// Order counts: the same endings in another order normally give another value.
uint64_t EndingsHash(std::span<const Ending> endings) {
    engine::FnvHash hash;
    for (const Ending& e : endings) hash.Add(e.hash);
    return hash.value();
}

std::string ProblemWith(const Replay& run) {
    const StartState& s = run.start;
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // carry test below does the same.
    if (!(s.frameSeconds > 0 && s.frameSeconds <= 1)) return "its frame step is not between 0 and 1 second";
    if (!(s.fixedCarry >= -kCarryRounding && s.fixedCarry <= kMaxCarrySeconds))
        return "its physics carry is out of range";
    if (s.width == 0 || s.height == 0) return "its screen size is out of range";
    const Ending& end = run.ending;
    if (end.score < 0 || end.landings < 0 || uint8_t(end.death) >= kDeathCount || end.frames == 0)
        return "its ending is out of range";
    uint32_t previous = 0;
    for (const Event& e : run.events) {
        if (uint8_t(e.input) >= kInputCount) return "it holds an input of an unknown kind";
        // Equal frames are allowed, as several inputs may fall on one frame.
        if (e.frame < previous) return "its inputs are out of order";
        previous = e.frame;
    }
    // After the loop `previous` is the highest frame. An input on the very frame of the game over
    // is still accepted.
    if (previous > end.frames) return "an input comes after the run's game over";
    return {};
}

const char* ToString(Death death) {
    switch (death) {
        case Death::None:
            return "none";
        case Death::CarpetHit:
            return "carpet";
        case Death::FellBelow:
            return "fall";
        case Death::ThrownOff:
            return "side";
    }
    // Reached by a value outside the enum.
    return "none";
}

}  // namespace replay
