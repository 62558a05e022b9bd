// The jump actions: apex times, the segment chosen for each argument set and the path it
// runs, and the mended degenerate cases (no NaN, no zero-length tail).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "hero/ActionSuperJump.h"
#include "support/CaseName.h"
#include "support/TestEnvironment.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

namespace {

// Checks the jump actions by the times and heights they give back. Two tables drive the
// parameterized tests, one for the time of the highest point, one for the part of a parabola that
// is run. Single tests then cover copies, reversal, refused heights and a node moved from outside.
// A ZephyxJumpBy that is run is first started on a node and then fed times between 0 and 1;
// sampleY does this where a list of heights is wanted.
struct MaxYCase {
    float duration, dy, height, expected;
};
class SuperJumpMaxY : public ::testing::TestWithParam<MaxYCase> {};

TEST_P(SuperJumpMaxY, PeaksWhereTheCurveIsFlat) {
    const MaxYCase c = GetParam();
    RefPtr<SuperJumpBy> jump(SuperJumpBy::create(c.duration, Vec2(0, c.dy), c.height));
    EXPECT_NEAR(jump->getMaxYTime(), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, SuperJumpMaxY,
                         ::testing::Values(MaxYCase{2, 0, 100, 1}, MaxYCase{2, -400, 100, 0},
                                           MaxYCase{2, 50, 0, 0}, MaxYCase{1, 200, 100, 0.75f},
                                           MaxYCase{2.4f, -400, 500, 0.96f}),
                         testsupport::namedBy([](const MaxYCase& c) {
                             // All three numbers go in, since durations and heights repeat between
                             // cases and GoogleTest needs distinct names.
                             return testsupport::num(c.duration) + "s by " + testsupport::num(c.dy) + " high " + testsupport::num(c.height);
                         }));

TEST(SuperJumpBy, CopyKeepsDurationDeltaAndHeight) {
    RefPtr<SuperJumpBy> jump(SuperJumpBy::create(2, Vec2(3, -40), 120));
    RefPtr<SuperJumpBy> copy(jump->clone());
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);
    EXPECT_EQ(copy->getDelta(), Vec2(3, -40));
    EXPECT_FLOAT_EQ(copy->getHeight(), 120);
    // The peak here is at about 0.917 s; a copy that lost its delta would give 1.
    EXPECT_FLOAT_EQ(copy->getMaxYTime(), jump->getMaxYTime());
}

// Runs an action on a node from (0, 0) and samples its y at the given times.
std::vector<float> sampleY(ZephyxJumpBy* a, const std::vector<float>& ts, Node* node) {
    node->setPosition(0, 0);
    a->startWithTarget(node);
    std::vector<float> ys;
    for (float t : ts) {
        a->update(t);
        ys.push_back(node->getPositionY());
    }
    return ys;
}

// Heights count from the starting place, so a pure fall has peak 0. With a tail set, the run ends
// at tail and not at y.
struct SegmentCase {
    const char* what;
    float y, height, tail;
    int curveType;
    float atHalf, atEnd, peak;   // y at t = 0.5, at t = 1, and the highest y on the way
};
class ZephyxJumpSegment : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(ZephyxJumpSegment, RunsTheChosenPartOfTheParabola) {
    const SegmentCase c = GetParam();
    engine::setLogLevel(engine::LogLevel::Silent);
    RefPtr<Node> node(Node::create());
    RefPtr<ZephyxJumpBy> a(ZephyxJumpBy::create(1, Vec2(0, c.y), c.height, c.tail));
    // Logging comes back on before the checks, since IllegalHeightsLogAndStayFinite looks for
    // logged messages.
    engine::setLogLevel(engine::LogLevel::Debug);
    EXPECT_EQ(a->getCurveType(), c.curveType) << c.what;
    std::vector<float> ts;
    for (int i = 0; i <= 100; ++i) ts.push_back(i / 100.0f);
    std::vector<float> ys = sampleY(a.get(), ts, node.get());
    float peak = ys[0];
    for (float y : ys) {
        ASSERT_TRUE(std::isfinite(y)) << c.what;
        peak = std::max(peak, y);
    }
    EXPECT_NEAR(ys.front(), 0, 1e-3) << c.what << ": starts from the node's own place";
    EXPECT_NEAR(ys[50], c.atHalf, 0.05) << c.what;
    EXPECT_NEAR(ys.back(), c.atEnd, 0.05) << c.what;
    // The apex can fall between two samples, hence the wider tolerance.
    EXPECT_NEAR(peak, c.peak, 0.5) << c.what;
}

// Times go with the square root of the height. For 100 with height 150 the node rises 150 and
// falls 50, 12.25 and 7.07 in time units; halfway, at 9.66, it is 2.59 short of the apex, so y =
// 150 - 2.59 squared = 143.30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZephyxJumpSegment,
    ::testing::Values(
        SegmentCase{"full hop", 0, 50, 0, 6, 50, 0, 50},
        SegmentCase{"rise to the apex", 80, 80, 0, 5, 60, 80, 80},
        SegmentCase{"fall from the apex", -60, 0, 0, 2, -15, -60, 0},
        SegmentCase{"tail of a fall", -30, 0, -90, 3, -37.5f, -90, 0},
        SegmentCase{"rise over the apex to a higher level", 100, 150, 0, 4, 143.30f, 100, 150},
        SegmentCase{"rise over the apex to a lower level", -100, 50, 0, 1, 43.30f, -100, 50},
        SegmentCase{"too low a height", 40, 20, 0, 0, 0, 0, 0}),
                         testsupport::namedBy([](const SegmentCase& c) {
                             return std::string(c.what);
                         }));

TEST(ZephyxJumpBy, TailKeepsTheParabolaTimeAndItsCopyIsNotRescaledAgain) {
    // A drop of 30 and then 90 more is 120, four times the first part, so it takes twice the time.
    // The tail alone therefore lasts as long as the first 30.
    RefPtr<ZephyxJumpBy> a(ZephyxJumpBy::create(1, Vec2(0, -30), 0, -90));
    EXPECT_NEAR(a->getDuration(), 1, 1e-5);   // q = 2: v / u = 1
    RefPtr<ZephyxJumpBy> b(ZephyxJumpBy::create(2, Vec2(0, -10), 0, -30));
    RefPtr<ZephyxJumpBy> copy(b->clone());
    EXPECT_FLOAT_EQ(copy->getDuration(), b->getDuration());
    RefPtr<ZephyxJumpBy> back(b->reverse());
    EXPECT_EQ(back->getCurveType(), 3);
    EXPECT_FLOAT_EQ(back->getDuration(), b->getDuration());
}

TEST(ZephyxJumpBy, IllegalHeightsLogAndStayFinite) {
    struct Bad {
        float y, height, tail;
        const char* message;
    } cases[] = {
        {40, 20, 0, "Parameter height Illegal, when position.y greater than 0!"},
        {0, 0, 0, "Parameter height Illegal(0), when position.y is 0!"},
        {-20, -5, 0, "Parameter height Illegal(0), when position.y less than 0!"},
        {0, 0, -50, "height1 can not be 0"},                              // a tail from nowhere
        {10, 0, -50, "Parameter height or position.y Illegal, when tailDistance is set."},
    };
    for (const Bad& c : cases) {
        // Without this, a message from an earlier case could satisfy the check.
        testsupport::clearLog();
        RefPtr<Node> node(Node::create());
        RefPtr<ZephyxJumpBy> a(ZephyxJumpBy::create(1, Vec2(5, c.y), c.height, c.tail));
        EXPECT_TRUE(testsupport::logged(c.message)) << c.message;
        EXPECT_GT(a->getDuration(), 0);
        // The last sample is t = 1, which leaves the node at the end of its run for the x check.
        for (float y : sampleY(a.get(), {0, 0.3f, 0.7f, 1}, node.get())) EXPECT_TRUE(std::isfinite(y));
        EXPECT_NEAR(node->getPositionX(), 5, 1e-4);   // the sideways part always runs
    }
}

TEST(ZephyxJumpBy, CarriesMovesMadeByOthers) {
    RefPtr<Node> node(Node::create());
    RefPtr<ZephyxJumpBy> a(ZephyxJumpBy::create(1, Vec2(0, 0), 50, 0));
    a->startWithTarget(node.get());
    a->update(0);
    a->update(0.25f);
    // At 0.5 the hop alone is at its top, 50; the outside shift of 7 must survive the next update,
    // giving 57.
    node->setPosition(node->getPositionX() + 10, node->getPositionY() + 7);
    a->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 57, 1e-3);
}

}  // namespace
