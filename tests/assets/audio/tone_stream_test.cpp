/*
 * Renders one deliberately busy song through the tone stream and compares the results sample by
 * sample. The song is scheduled both with and without a loop length, then rendered in pieces of
 * several sizes, over several passes and at two gains. Together the tests require that sound
 * depends only on the position in the schedule, not on how calls divide it.
 */
#include "assets/audio/tone_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/audio/note_sequence.h"

namespace {

// Every kind of state a tone carries from sample to sample: pulse and triangle phases, the noise
// register, glides and vibrato; with notes overlapping the end of the loop.
Song Busy(float loopBeats) {
    // At 150 beats a minute a beat lasts 0.4 s, so a loop of 4 beats is 1.6 s. The triangle's two
    // notes take up all 4 beats, which leaves its 0.3 s release to run over the seam.
    Song song{.bpm = 150, .loopBeats = loopBeats};
    song.tracks.push_back({.voice = {.duty = 0.25f,
                                     .glide = 5,
                                     .envelope = {0.005f, 0.1f, 0.6f, 0.25f},
                                     .vibratoHz = 6,
                                     .vibratoDepth = 0.4f},
                           .notes = "D5:0.5 F#5 A5 D6:1.5",
                           .hold = 0.9f});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Noise, .glide = -12, .envelope = {0.001f, 0.05f, 0.2f, 0.2f}},
         .notes = "C7:0.75",
         .repeat = 4,
         .delay = 0.5f});
    song.tracks.push_back(
        {.voice = {.wave = Waveform::Triangle, .envelope = {0.01f, 0.1f, 0.8f, 0.3f}}, .notes = "D3:2 A2:2"});
    return song;
}

/// `frames` of the stream, rendered in pieces of `piece` frames.
std::vector<float> RenderInPieces(const ToneSchedule& schedule, size_t frames, size_t piece) {
    ToneStream stream(schedule, 0.5f);
    std::vector<float> out(frames);
    // The last piece is cut to what is left: 100 frames in pieces of 7 end with one of 2.
    for (size_t done = 0; done < frames; done += piece)
        stream.Render(std::span(out).subspan(done, std::min(piece, frames - done)));
    return out;
}

TEST(ToneStream, PiecesOfAnySizeMakeTheSameSound) {
    for (float loopBeats : {0.0f, 4.0f}) {
        const ToneSchedule schedule = ScheduleSong(Busy(loopBeats));
        // Two passes and 100 frames more make the stream start over twice, so pieces are also
        // tested across the restart.
        const size_t frames = 2 * size_t(schedule.frames()) + 100;
        const std::vector<float> whole = RenderInPieces(schedule, frames, frames);
        for (size_t piece : {1, 7, 1000, 2048}) {
            // The comparison is exact: state lost or rounded between two calls shows up, most of
            // all with pieces of one frame.
            EXPECT_EQ(RenderInPieces(schedule, frames, piece), whole)
                << loopBeats << " in pieces of " << piece;
        }
    }
}

TEST(ToneStream, EveryPassIsAlikeTheFirstOneIncluded) {
    for (float loopBeats : {0.0f, 4.0f}) {
        const ToneSchedule schedule = ScheduleSong(Busy(loopBeats));
        const auto length = size_t(schedule.frames());
        const std::vector<float> passes = RenderInPieces(schedule, 3 * length, 4096);
        const std::vector<float> first(passes.begin(), passes.begin() + long(length));
        // The first pass is the reference. If notes held over the seam were heard only from the
        // second pass on, pass 1 would differ from it.
        for (size_t pass = 1; pass < 3; ++pass) {
            const std::vector<float> later(passes.begin() + long(pass * length),
                                           passes.begin() + long((pass + 1) * length));
            ASSERT_EQ(later.size(), first.size());
            for (size_t i = 0; i < length; ++i)
                ASSERT_NEAR(later[i], first[i], 1e-6f) << loopBeats << ": pass " << pass << ", frame " << i;
        }
        if (loopBeats > 0) {
            // Two neighbouring samples are added because a single one may be zero where a wave
            // crosses the axis.
            EXPECT_GT(std::fabs(first.front()) + std::fabs(first[1]), 0.0f)
                << "notes held over the seam sound at the very start";
        }
    }
}

TEST(ToneStream, RendersTheScheduleAtItsGain) {
    const ToneSchedule schedule = ScheduleSong(Busy(0));
    const std::vector<float> full = RenderTones(schedule);
    const std::vector<float> half = RenderTones(schedule, 0.5f);
    ASSERT_EQ(full.size(), size_t(schedule.frames()));
    for (size_t i = 0; i < full.size(); ++i) ASSERT_FLOAT_EQ(half[i], 0.5f * full[i]);
}

}  // namespace
