#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// A run as a replay, and its file. A run is what the simulation reads when the play scene comes to life
/// (the shared generator's place in its sequence, the fixed step, the field's width) and the inputs that
/// steered it, each on the frame the play took it; it ends as recorded, which a replay checks.
///
/// The file: "PLRY", the version (a varint), the runs, and a CRC-32 of everything before it (4 bytes,
/// little-endian). The mark, the version's place and the checksum stay as they are in every version, so a
/// file of another version is always told apart from a damaged one. Version 1 holds the run count, then
/// per run its start, its inputs (each the frames since the one before it, doubled, as a varint, plus one
/// and an input byte when it is not a jump) and its ending. A 5,000-frame run takes a few hundred bytes.
namespace replay {

/// Bumped whenever the file's layout changes or anything that changes how a seeded run plays (a rule of
/// play, the physics, the generator's mapping, the order of the frame): a replay of another version would
/// play a different run, so it is refused, never played.
inline constexpr uint32_t kVersion = 1;

/// What steered a run on a frame. Start, Pause and Continue are the screens' buttons (Pause also the
/// window losing focus), taken before the frame's physics; Jump and PauseKey (P, pausing or continuing)
/// are read where the play reads its taps and keys, in the frame's updates.
enum class Input : uint8_t { Jump, Start, Pause, Continue, PauseKey };
inline constexpr int kInputCount = 5;

struct Event {
    uint32_t frame = 0;  ///< frames since the play scene came to life; its first frame is 1
    Input input = Input::Jump;
    bool operator==(const Event&) const = default;
};

/// How a run ended.
enum class Death : uint8_t { None, CarpetHit, FellBelow, ThrownOff };
inline constexpr int kDeathCount = 4;

/// Everything a run reads from before its play scene: what makes a replay of it play alike.
struct StartState {
    uint64_t seed = 0;        ///< the shared generator's seed
    uint64_t drawn = 0;       ///< the generator's outputs drawn before the play scene came to life
    double frameSeconds = 0;  ///< every frame's fixed step
    double fixedCarry = 0;    ///< game time not yet taken by a physics step, carried into frame 1
    uint16_t width = 0;       ///< the rendering resolution: its width is the carpets' field
    uint16_t height = 0;
    bool operator==(const StartState&) const = default;
};

/// Where a run ended: the frame of its game over and what it had made by then.
struct Ending {
    int32_t score = 0;
    int32_t landings = 0;
    Death death = Death::None;
    uint32_t frames = 0;  ///< the game over's frame, counted as Event::frame
    uint64_t hash = 0;    ///< of the play's state at the game over: where Pello and the carpets were, the
                          ///< generator's place; equal only when the run played bit for bit alike
    bool operator==(const Ending&) const = default;
};

struct Replay {
    StartState start;
    std::vector<Event> events;  ///< by frame, in the order they were taken
    Ending ending;              ///< as recorded
    bool operator==(const Replay&) const = default;
};

/// Why `run` cannot be one the game recorded (a value out of range, inputs out of order or after the game
/// over); empty when it can be. Decode refuses such runs; Verify too.
std::string ProblemWith(const Replay& run);

/// The most a file may hold; a longer one is not one we wrote.
inline constexpr size_t kMaxFileBytes = size_t(1) << 20;

/// The file of these runs (each with its inputs in order, as the game records them).
std::vector<uint8_t> Encode(std::span<const Replay> runs);
std::vector<uint8_t> Encode(const Replay& run);
/// The runs of a file; nothing and a one-line `error` (lower case, no full stop) for anything that is not
/// a whole, undamaged file of this version. Never plays anything, and safe on any bytes.
std::optional<std::vector<Replay>> Decode(std::span<const uint8_t> bytes, std::string& error);

/// The fingerprint of runs' endings in order: what a replay of them prints, alike on every build.
uint64_t EndingsHash(std::span<const Ending> endings);

/// The version of an undamaged file, whatever its version; nothing for anything else.
std::optional<uint64_t> VersionOf(std::span<const uint8_t> bytes);

/// The words a summary and a message use for a death: "none", "carpet", "fall", "side".
const char* ToString(Death death);

}  // namespace replay
