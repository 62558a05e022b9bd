/*
 * Drives RenderScaler with simulated frame times and checks which render scale it picks. A helper
 * asks a frame-time function what the current scale costs, feeds that to the scaler and records
 * each change, so minutes of play run without a real clock. The tests cover lowering the scale
 * when frames run long, raising it step by step when there is headroom, ignoring hitches and
 * invalid intervals, and settling without swinging. Limits come from the scaler's own constants,
 * so most checks follow when those are tuned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/platform/RenderScaler.h"

using namespace engine;

namespace {
constexpr double kVsyncMs = 1000.0 / 60;

// A page whose frames take frameMs(scale), never less than a vsync. Returns each change.
struct ScaledRun {
    std::vector<std::pair<double, float>> changes;   // (time in ms, new scale)
    double timeOnLongFramesMs = 0;                   // spent at a scale whose frames run long
};

// startMs only shifts the recorded times, so a second run can carry on where an earlier one ended.
ScaledRun feed(RenderScaler& scaler, double seconds, const std::function<double(float)>& frameMs, double startMs = 0) {
    ScaledRun run;
    for (double t = startMs; t < startMs + seconds * 1000;) {
        // Work done early still waits for the display: a 10 ms frame counts as 16.67 ms.
        const double ms = std::max(kVsyncMs, frameMs(scaler.getScale()));
        if (ms > RenderScaler::kLongMs) run.timeOnLongFramesMs += ms;
        t += ms;
        // The scale is read again for the next frame, so a change affects the frame after the one
        // that caused it.
        if (scaler.addFrame(ms)) run.changes.emplace_back(t, scaler.getScale());
    }
    return run;
}

// A GPU that fills the whole device in fullMs: time goes with the pixels drawn.
std::function<double(float)> fillBound(double fullMs) {
    // A fixed 2 ms plus a part that grows with the pixel count, the square of the scale. With
    // fullMs 54, scale 0.5 costs 2 + 52 * 0.25 = 15 ms.
    return [fullMs](float scale) { return 2.0 + (fullMs - 2.0) * scale * scale; };
}

size_t indexOf(const RenderScaler& s, float scale) {
    const auto& steps = s.getSteps();
    for (size_t i = 0; i < steps.size(); ++i)
        if (std::fabs(steps[i] - scale) < 1e-6f) return i;
    // No match gives the number of steps, one past the last valid index.
    return steps.size();
}
}  // namespace

TEST(RenderScalerTest, StepsRunFromFullScaleDownToTheFloor) {
    for (float floor : {0.5f, 1.0f / 3, 0.8f, 1.0f}) {
        RenderScaler s(floor);
        const auto& steps = s.getSteps();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front(), 1.0f) << floor;
        EXPECT_FLOAT_EQ(steps.back(), floor);
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_LT(steps[i], steps[i - 1]) << floor;
            // Pixels go with the square, so one step keeps more than 0.8 * 0.8 = 64% of them. A
            // floor of 1 must give a single step, since two could not both be 1 and still
            // decrease.
            EXPECT_GT(steps[i], steps[i - 1] * 0.8f) << "a step drops too much, below " << steps[i - 1];
        }
        EXPECT_EQ(s.getScale(), 1.0f) << "frames start at the device's full pixels";
    }
}

TEST(RenderScalerTest, FramesOnTimeKeepTheFullScale) {
    RenderScaler s(0.5f);
    const ScaledRun run = feed(s, 120, [](float) { return kVsyncMs; });
    EXPECT_TRUE(run.changes.empty());
    EXPECT_EQ(s.getScale(), 1.0f);
}

TEST(RenderScalerTest, LongFramesLowerTheScaleAsFarAsTheFillTimeSays) {
    struct Case {
        const char* name;
        double fullMs;        // a frame at full scale
        float floor;
    };
    const Case cases[] = {
        {"just long", 21, 1.0f / 3},
        {"phone under a software GPU", 54, 1.0f / 3},
        {"far too slow", 160, 1.0f / 3},
        {"far too slow with a high floor", 160, 0.5f},
    };
    for (const Case& c : cases) {
        RenderScaler s(c.floor);
        // One window: one decision.
        const double window = std::max(RenderScaler::kWindowMs, RenderScaler::kWindowFrames * c.fullMs) + c.fullMs;
        // The window lasts long enough for both the minimum time and the minimum frame count, plus
        // one frame. The frame time ignores the scale, so the drop has to come from the scaler's
        // own estimate.
        feed(s, window / 1000, [&](float) { return c.fullMs; });
        const double fill = c.fullMs * s.getScale() * s.getScale();
        const size_t step = indexOf(s, s.getScale());
        ASSERT_GT(step, 0u) << c.name << ": the scale did not drop";
        // At the floor the budget may be out of reach: 160 ms at 0.5 still fills for 40 ms.
        if (s.getScale() > c.floor) {
            EXPECT_LT(fill, RenderScaler::kBudgetMs) << c.name << ": the new scale still runs long";
        }
        const float above = s.getSteps()[step - 1];
        // A drop of one step is the smallest possible, so it cannot have gone too far. Beyond
        // that, the step above must come close to the budget or exceed it, with 10% of slack.
        if (step > 1) {
            EXPECT_GT(c.fullMs * above * above, RenderScaler::kBudgetMs * 0.9) << c.name << ": dropped further than needed";
        }
    }
}

TEST(RenderScalerTest, NeverBelowTheFloorHoweverLongTheFramesRun) {
    RenderScaler s(0.4f);
    // Lowering the scale never helps here, which would tempt a scaler without a limit to keep
    // going down.
    const ScaledRun run = feed(s, 30, [](float) { return 300.0; });
    EXPECT_FLOAT_EQ(s.getScale(), 0.4f);
    ASSERT_FALSE(run.changes.empty());
    EXPECT_FLOAT_EQ(run.changes.back().second, 0.4f);
}

TEST(RenderScalerTest, RaisesTheScaleBackOnceFramesHaveHeadroom) {
    RenderScaler s(0.5f);
    feed(s, 5, [](float) { return 60.0; });   // a heavy moment, and then it passes
    ASSERT_LT(s.getScale(), 0.7f);
    const ScaledRun run = feed(s, 40, [](float) { return kVsyncMs; });
    EXPECT_EQ(s.getScale(), 1.0f);
    // Starts at the second change because each check needs a predecessor; the wait before the
    // first raise is not measured.
    for (size_t i = 1; i < run.changes.size(); ++i) {
        EXPECT_GT(run.changes[i].second, run.changes[i - 1].second) << "up one step at a time";
        EXPECT_GE(run.changes[i].first - run.changes[i - 1].first, RenderScaler::kFirstRaiseMs) << "steps up wait";
    }
}

TEST(RenderScalerTest, IsolatedHitchesDoNotLowerTheScale) {
    RenderScaler s(0.5f);
    int frame = 0;
    // One frame in five takes 100 ms (garbage collection, a level loading): the median holds.
    const ScaledRun run = feed(s, 60, [&](float) { return ++frame % 5 == 0 ? 100.0 : kVsyncMs; });
    EXPECT_TRUE(run.changes.empty());
}

// The device holds 60 fps somewhere between two steps: the scale settles on the step below
// and tries the one above ever more rarely, instead of swinging between the two.
TEST(RenderScalerTest, SettlesWithoutSwingingOnADeviceBetweenTwoSteps) {
    for (double fullMs : {30.0, 54.0, 90.0}) {
        RenderScaler s(1.0f / 3);
        const auto gpu = fillBound(fullMs);
        const ScaledRun first = feed(s, 20, gpu);
        ASSERT_FALSE(first.changes.empty()) << fullMs;
        // The highest step whose frames are on time.
        float best = s.getFloor();
        // Steps run from high to low, so the first one on time is the highest. If none is, best
        // stays at the floor.
        for (float step : s.getSteps()) {
            if (gpu(step) <= RenderScaler::kOnTimeMs) {
                best = step;
                break;
            }
        }
        EXPECT_FLOAT_EQ(s.getScale(), best) << fullMs << " ms: settled elsewhere";
        const ScaledRun later = feed(s, 600, gpu, 20000);
        // Tries up (and back) come at most once per longest wait once settled.
        const size_t most = 2 * static_cast<size_t>(600000 / RenderScaler::kLongestRaiseMs + 3);
        EXPECT_LE(later.changes.size(), most) << fullMs << " ms: ten minutes with too many changes";
        EXPECT_LT(later.timeOnLongFramesMs, 600 * 1000 * 0.02) << fullMs << " ms: more than 2% of the time on long frames";
        // Ups and downs alternate, so every second change is the start of another try. Each gap
        // between tries must be at least as long as the one before, with 5% of slack because
        // changes land on frame ends. The first gap has none before it and is compared with 0.
        for (size_t i = 2; i < later.changes.size(); i += 2) {
            const double gap = later.changes[i].first - later.changes[i - 2].first;
            const double before = i >= 4 ? later.changes[i - 2].first - later.changes[i - 4].first : 0;
            EXPECT_GE(gap, before * 0.95) << fullMs << " ms: tries up came sooner instead of later";
        }
        EXPECT_FLOAT_EQ(s.getScale(), best) << fullMs;
    }
}

TEST(RenderScalerTest, ANewViewportTriesUpSoonAgain) {
    RenderScaler s(1.0f / 3);
    const auto gpu = fillBound(54);
    feed(s, 300, gpu);   // long settled: the next try up is far off
    const float settled = s.getScale();
    // Without this the long wait built up by failed tries would still apply, and the short run
    // below would end before any raise.
    s.forgetFailedRaises();
    // Every scale is now on time; the run lasts the first wait plus 1.5 s.
    const ScaledRun run = feed(s, RenderScaler::kFirstRaiseMs / 1000 + 1.5, [](float) { return kVsyncMs; }, 300000);
    ASSERT_FALSE(run.changes.empty());
    EXPECT_GT(run.changes.front().second, settled);
}

TEST(RenderScalerTest, IntervalsThatAreNoTimeAreIgnored) {
    RenderScaler s(0.5f);
    // NaN compares false with everything, so a test for ms <= 0 alone would let it through, and
    // infinity is positive.
    for (double bad : {0.0, -5.0, double(NAN), double(INFINITY)}) {
        for (int i = 0; i < 100; ++i) EXPECT_FALSE(s.addFrame(bad)) << bad;
    }
    EXPECT_EQ(s.getScale(), 1.0f);
}

TEST(RenderScalerTest, ANewFloorKeepsTheScaleWhereItIsStillAllowed) {
    RenderScaler s(1.0f / 3);
    feed(s, 0.6, [](float) { return 54.0; });
    const float dropped = s.getScale();
    ASSERT_LT(dropped, 0.6f);
    s.setFloor(0.25f);
    // The steps are built anew for the new floor and need not contain the old scale exactly, hence
    // the tolerance.
    EXPECT_NEAR(s.getScale(), dropped, 0.01f) << "a lower floor keeps the scale";
    s.setFloor(0.75f);
    EXPECT_FLOAT_EQ(s.getScale(), 0.75f) << "a higher floor lifts it";
    // NAN is in the list because it fails both range comparisons. The scale jumps to full, the one
    // step left.
    for (float bad : {0.0f, -1.0f, 2.0f, NAN}) {
        s.setFloor(bad);
        EXPECT_EQ(s.getSteps().size(), 1u) << bad << ": a floor outside (0, 1] allows only full scale";
        EXPECT_EQ(s.getScale(), 1.0f);
    }
}
