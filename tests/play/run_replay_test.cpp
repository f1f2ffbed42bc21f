/*
 * Checks the byte form of recorded runs: what Encode writes must decode to equal runs, stay small,
 * and be refused with a one-line message once it is damaged or of another version. The tests work
 * mostly on a made-up run that comes out the same on every call. Damage is tried in two ways. A
 * plain change is caught by the checksum, while a change followed by Resealed carries a right
 * checksum and has to be caught by the checks on the contents.
 */
#include "play/run_replay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/core/crc32.h"

using replay::Death;
using replay::Event;
using replay::Input;
using replay::Replay;

namespace {

// A run as the bot plays one: a jump every half second or so, a pause, 5,000 frames.
Replay BotLikeRun(uint32_t frames = 5000) {
    Replay run;
    run.start = {7, 123456, 0.016667, 2.5e-7, 640, 1136};
    run.events.push_back({96, Input::Start});
    uint32_t frame = 140;
    // Jumps stop about 60 frames before the end, so the events stay within the run's length.
    for (int i = 0; frame < frames - 60; ++i) {
        run.events.push_back({frame, Input::Jump});
        // The gap varies from 21 to 43 frames without a random generator: i = 0 gives 21, i = 1
        // gives 28, and i = 4 gives 21 + 28 % 23 = 26.
        frame += 21 + uint32_t(i * 7 % 23);
        // One pause after the 41st jump. It lasts 200 frames and the next jump comes 40 frames
        // after the continue, which keeps the events in order of frame.
        if (i == 40) {
            run.events.push_back({frame, Input::Pause});
            run.events.push_back({frame + 200, Input::Continue});
            frame += 240;
        }
    }
    run.ending = {57, 58, Death::CarpetHit, frames, 0x0123456789ABCDEFull};
    return run;
}

// The file `bytes` with its checksum made right again after a change.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
    // The checksum covers everything but the last four bytes, where it is stored low byte first.
    // The input must have at least four bytes, or the unsigned subtraction would wrap.
    const uint32_t crc = engine::Crc32(std::span(bytes).first(bytes.size() - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + size_t(i)] = uint8_t(crc >> (8 * i));
    return bytes;
}

std::string DecodeError(const std::vector<uint8_t>& bytes) {
    std::string error;
    EXPECT_FALSE(replay::Decode(bytes, error)) << "accepted";
    return error;
}

}  // namespace

TEST(RunReplay, RunsComeBackAsTheyWent) {
    // The smallest run: no events, one frame, and the values at or near zero.
    Replay empty;
    empty.start = {0, 0, 1.0 / 60, 0, 1, 1};
    empty.ending = {0, 0, Death::None, 1, 0};
    Replay extremes = BotLikeRun();
    extremes.start = {UINT64_MAX, UINT64_MAX, 1, 1, UINT16_MAX, UINT16_MAX};
    // Two events share frame 0 and the third comes at the last possible frame, so both a gap of
    // zero and the widest gap must survive.
    extremes.events = {{0, Input::PauseKey}, {0, Input::Jump}, {UINT32_MAX, Input::Jump}};
    extremes.ending = {INT32_MAX, INT32_MAX, Death::ThrownOff, UINT32_MAX, UINT64_MAX};
    const std::vector<std::vector<Replay>> files = {
        {}, {empty}, {BotLikeRun()}, {BotLikeRun(), empty, extremes, BotLikeRun(90000)}};
    for (const auto& runs : files) {
        std::string error;
        const auto decoded = replay::Decode(replay::Encode(runs), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(*decoded, runs);
    }
}

TEST(RunReplay, AFiveThousandFrameRunTakesUnderAKilobyte) {
    const std::vector<uint8_t> bytes = replay::Encode(BotLikeRun());
    EXPECT_LT(bytes.size(), 1024u);
    // Keeps the size limit above from being met by a run with hardly any events.
    EXPECT_GT(BotLikeRun().events.size(), 100u) << "a run with as many taps as a good player's";
}

TEST(RunReplay, DamagedFilesAreRefusedWithOneLine) {
    const std::vector<uint8_t> good = replay::Encode(BotLikeRun());
    // Byte offsets in the run: the mark (4), the version and the count (1 each), the seed (8), the draws.
    constexpr size_t kDrawnAt = 14;
    // 123456 needs 17 bits, hence the three bytes. Another draw count in BotLikeRun could move the
    // frame step, and this offset with it.
    const size_t frameStepAt = kDrawnAt + 3;  // 123456 takes three bytes
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> bytes;
        const char* says;
    };
    const Case cases[] = {
        {"nothing", [] { return std::vector<uint8_t>(); }, "not a replay"},
        {"another file", [] { return std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0, 0, 0, 0, 0}; },
         "not a replay"},
        {"the mark alone",
         [] {
             return std::vector<uint8_t>{'P', 'L', 'R', 'Y'};
         },
         "cut short"},
        {"cut short", [&] { return std::vector<uint8_t>(good.begin(), good.end() - 10); }, "checksum"},
        {"one bit changed",
         [&] {
             // A single flipped bit in the middle, left unsealed so that the checksum has to
             // notice it.
             auto b = good;
             b[b.size() / 2] ^= 0x10;
             return b;
         },
         "checksum"},
        {"a byte more",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         },
         "checksum"},
        {"too large", [] { return std::vector<uint8_t>(replay::kMaxFileBytes + 1, 'P'); }, "too large"},
        {"resealed with a byte more",
         [&] {
             auto b = good;
             // The extra byte goes in before the checksum, so that the checksum still ends the
             // file and only the contents are too long.
             b.insert(b.end() - 4, 0);
             return Resealed(b);
         },
         "goes on after its last run"},
        {"resealed, cut inside a run",
         [&] {
             std::vector<uint8_t> b(good.begin(), good.begin() + 70);
             // Makes room for a new checksum after the first 70 bytes; Resealed then writes over
             // the zeros.
             b.insert(b.end(), 4, 0);
             return Resealed(b);
         },
         "run 1 is cut short"},
        {"a run count no file could hold",
         [&] {
             auto b = good;
             // Byte 5 is the count. It now claims 127 runs while the bytes of one follow.
             b[5] = 0x7F;
             return Resealed(b);
         },
         "run count"},
        {"a frame step of nothing",
         [&] {
             auto b = good;
             // Eight zero bytes read as the floating-point number 0, a frame that takes no time.
             std::memset(&b[frameStepAt], 0, 8);
             return Resealed(b);
         },
         "frame step"},
        {"an unknown death",
         [&] {
             auto b = good;
             // Counted from the end: 4 for the checksum, 8 for the hash, 2 for the frames and 1
             // for the death itself.
             b[b.size() - 4 - 8 - 3] = 9;  // the death, before the frames (two bytes) and the hash
             return Resealed(b);
         },
         "ending is out of range"},
    };
    for (const Case& c : cases) {
        const std::string error = DecodeError(c.bytes());
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
    // Whatever the place of a cut or a changed byte, the file is refused, never read as something else.
    for (size_t length = 0; length < good.size(); ++length)
        DecodeError(std::vector<uint8_t>(good.begin(), good.begin() + long(length)));
    for (size_t at = 0; at < good.size(); ++at) {
        auto changed = good;
        // Flips the lowest bit of each byte in turn, the checksum's own four bytes included.
        changed[at] ^= 0x01;
        DecodeError(changed);
    }
}

TEST(RunReplay, AReplayOfAnotherVersionIsRefusedAsSuch) {
    for (uint8_t version : {uint8_t(0), uint8_t(replay::kVersion + 1), uint8_t(0x7F)}) {
        auto bytes = replay::Encode(BotLikeRun());
        // The version byte follows the four-byte mark. Resealing makes the version the reason for
        // the refusal, not the checksum.
        bytes[4] = version;
        bytes = Resealed(bytes);
        const std::string error = DecodeError(bytes);
        EXPECT_NE(error.find("version " + std::to_string(version)), std::string::npos) << error;
        // VersionOf can still name the version of a file that Decode turns down.
        EXPECT_EQ(replay::VersionOf(bytes), version);
    }
    EXPECT_EQ(replay::VersionOf(replay::Encode(BotLikeRun())), replay::kVersion);
}
