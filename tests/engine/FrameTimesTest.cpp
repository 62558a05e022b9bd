// Frame-time statistics the page reports: nearest-rank percentiles over the latest frames.
#include <gtest/gtest.h>
#include "engine/platform/FrameTimes.h"

using namespace engine;

TEST(FrameTimesTest, MedianAndNinetyFifthPercentileByNearestRank) {
    FrameTimes t(100);
    EXPECT_EQ(t.median(), 0);
    for (int i = 100; i >= 1; --i) t.add(i);   // order must not matter
    EXPECT_EQ(t.median(), 50);
    EXPECT_EQ(t.percentile(95), 95);
    EXPECT_EQ(t.percentile(100), 100);
    t.add(1000);   // one stall; the oldest sample (100) makes room
    EXPECT_EQ(t.percentile(95), 95);
    EXPECT_EQ(t.percentile(99), 99);
    EXPECT_EQ(t.percentile(100), 1000);
}

TEST(FrameTimesTest, KeepsOnlyTheLatestFrames) {
    FrameTimes t(3);
    for (double ms : {50.0, 50.0, 50.0, 16.0, 17.0, 18.0}) t.add(ms);
    EXPECT_EQ(t.count(), 3u);
    EXPECT_EQ(t.percentile(100), 18);
    EXPECT_EQ(t.median(), 17);
    t.clear();
    EXPECT_EQ(t.count(), 0u);
    t.add(5);
    EXPECT_EQ(t.median(), 5);
}
