/*
 * Feeds known frame times to Record and reads them back: percentiles come out within about a
 * hundredth, while the maximum stays exact even for a frame past the last bucket.
 */
#include "platform/runtime/frame_times.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimes, PercentilesReadTheRecordedDistribution) {
    engine::FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0);
    // 98 quick frames, one slow and one very slow.
    for (int i = 0; i < 98; ++i) times.Record(2.0 + 0.01 * i);
    times.Record(15.5);
    times.Record(42.25);
    EXPECT_EQ(times.count(), 100);
    // Quick frame i took 2.0 + 0.01 * i, so the 50th of the hundred took 2.49.
    EXPECT_NEAR(times.Percentile(0.5), 2.5, 0.011);
    EXPECT_NEAR(times.Percentile(0.98), 2.98, 0.011);
    EXPECT_NEAR(times.Percentile(0.99), 15.5, 0.011);
    EXPECT_DOUBLE_EQ(times.Percentile(1.0), 42.25);
    EXPECT_DOUBLE_EQ(times.max(), 42.25);
}

TEST(FrameTimes, AFrameBeyondTheLastBucketStillCountsAndKeepsItsMaximum) {
    engine::FrameTimes times;
    times.Record(1.0);
    times.Record(900.0);
    EXPECT_DOUBLE_EQ(times.max(), 900.0);
    EXPECT_DOUBLE_EQ(times.Percentile(1.0), 900.0);
    EXPECT_NEAR(times.Percentile(0.5), 1.0, 0.011);
}

}  // namespace
