// Timing of interval, composite and repeating actions: exact end points, time split across
// sequence boundaries and overshoot carried into the next run.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Records every t it is updated with.
class TimeRecorder : public ActionInterval {
public:
    // Autoreleased like the engine's own actions; tests keep a RefPtr to read the times after the
    // action has ended.
    static TimeRecorder* create(float d) {
        auto* a = new TimeRecorder();
        a->initWithDuration(d);
        a->autorelease();
        return a;
    }
    // The value is progress from 0 to 1, not seconds: 0.2 s into a 0.5 s action is recorded as
    // 0.4.
    void update(float t) override { times.push_back(t); }
    std::vector<float> times;
};

class ActionTiming : public ::testing::Test {
protected:
    // The manager belongs to the Director and is shared by the whole process, so actions left by
    // another test must be cleared before this one counts or steps.
    void SetUp() override {
        node = Node::create();
        manager()->removeAllActions();
    }
    // Without the removal the shared manager would go on holding this node and stepping its
    // actions in the next test.
    void TearDown() override {
        manager()->removeAllActions();
        node = nullptr;
        AutoreleasePool::getInstance()->drain();
    }
    static ActionManager* manager() { return Director::getInstance()->getActionManager(); }
    void run(Action* a) { manager()->addAction(a, node.get(), false); }
    // Each pass gets the full dt, so steps(0.5f, 2) is one second in two frames, which can differ
    // from a single one-second frame in how boundaries are crossed.
    void steps(float dt, int n) {
        for (int i = 0; i < n; ++i) manager()->update(dt);
    }
    RefPtr<Node> node;
};

// The tolerance absorbs float rounding in the summed steps; tests that need the exact end value
// compare it themselves.
void expectAt(const Node* n, float x, float y, const char* what) {
    EXPECT_NEAR(n->getPositionX(), x, 1e-3) << what;
    EXPECT_NEAR(n->getPositionY(), y, 1e-3) << what;
}

TEST_F(ActionTiming, IntervalReachesExactlyOneAtItsEndAndThenStops) {
    TimeRecorder* r = TimeRecorder::create(0.5f);
    RefPtr<TimeRecorder> keep(r);
    run(r);
    steps(0.2f, 4);   // the fourth step finds nothing to run
    // Progress is 0.2 / 0.5 = 0.4, then 0.8, then 0.6 / 0.5 = 1.2, which must be cut to exactly 1.
    // The action is then dropped, so the fourth pass records nothing.
    ASSERT_EQ(r->times.size(), 3u);
    EXPECT_NEAR(r->times[0], 0.4f, 1e-6);
    EXPECT_NEAR(r->times[1], 0.8f, 1e-6);
    EXPECT_EQ(r->times[2], 1.0f);
    EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()), 0u);
    // 0.6 s was fed in by the time it ended, but elapsed time stops at the duration.
    EXPECT_FLOAT_EQ(r->getElapsed(), 0.5f);
}

TEST_F(ActionTiming, ZeroDurationIntervalCompletesOnFirstStep) {
    // Elapsed over duration has no meaning at zero, so the action must report 1 straight away and
    // finish.
    TimeRecorder* r = TimeRecorder::create(0);
    RefPtr<TimeRecorder> keep(r);
    run(r);
    steps(1.0f / 60, 1);
    ASSERT_EQ(r->times.size(), 1u);
    EXPECT_EQ(r->times[0], 1.0f);
    EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()), 0u);
}

// One row is a number of equal frames, the position expected after them, and whether the sequence
// should have left the manager.
struct SeqCase {
    float dt;
    int steps;
    float x, y;
    bool done;
};

TEST_F(ActionTiming, SequenceSplitsTimeExactlyAcrossBoundaries) {
    // Right 100 in 0.5 s, then up 100 in 0.5 s.
    const SeqCase cases[] = {
        {0.3f, 1, 60, 0, false},    // inside the first move
        {0.3f, 2, 100, 20, false},  // 0.1 s of overshoot went into the second
        {0.5f, 1, 100, 0, false},   // ends the first exactly
        {0.5f, 2, 100, 100, true},
        {0.7f, 1, 100, 40, false},
        {2.0f, 1, 100, 100, true},  // one long frame runs both to their ends
    };
    // The 0.7 s row spends 0.5 s on the first move and hands 0.2 s to the second: 100 * 0.2 / 0.5
    // = 40 up, all in one frame.
    for (const SeqCase& c : cases) {
        // The moves are relative, so each case has to start from the origin again.
        node->setPosition(0, 0);
        run(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100))));
        steps(c.dt, c.steps);
        expectAt(node.get(), c.x, c.y, "sequence");
        EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()) == 0, c.done)
            << "dt " << c.dt << " steps " << c.steps;
        // Unfinished rows leave their sequence running, and it would add its movement to the next
        // case.
        manager()->removeAllActionsFromTarget(node.get());
    }
}

TEST_F(ActionTiming, CallbackBetweenMovesFiresInTheFrameTheFirstEnds) {
    std::vector<float> seenX;
    Node* n = node.get();
    // The null at the end of the list is harmless, since null actions are skipped.
    run(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)),
                         CallFunc::create([&] { seenX.push_back(n->getPositionX()); }),
                         DelayTime::create(0.5f), nullptr));
    steps(0.25f, 1);
    EXPECT_TRUE(seenX.empty());
    // This frame reaches 0.55 s, 0.05 s past the move's end. The callback must see 100, so the
    // move is brought to its end before the callback runs, and the leftover time goes to the
    // delay.
    steps(0.3f, 1);
    ASSERT_EQ(seenX.size(), 1u);
    EXPECT_FLOAT_EQ(seenX[0], 100);   // the move had finished at exactly its end
    // These frames bring the total to 1.45 s, past the end of the one-second sequence, so a second
    // call would show up here.
    steps(0.3f, 3);
    EXPECT_EQ(seenX.size(), 1u);       // fired once only
}

TEST_F(ActionTiming, SequenceOfInstantActionsRunsAllInOneStep) {
    int calls = 0;
    run(Sequence::create(CallFunc::create([&] { ++calls; }), Hide::create(),
                         CallFunc::create([&] { ++calls; })));
    // None of the three actions takes time, so a single frame must run them all and finish the
    // sequence.
    steps(1.0f / 60, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(ActionTiming, SpawnRunsTogetherAndEachEndsAtItsOwnDuration) {
    // At 0.75 s the longer move is at 75 while the shorter one has been holding its end value of
    // 50 since 0.5 s. A frame of 3 s must not push either past its end.
    struct C { float t, x, y; } cases[] = {{0.25f, 25, 25}, {0.75f, 75, 50}, {1.0f, 100, 50}, {3, 100, 50}};
    for (const C& c : cases) {
        node->setPosition(0, 0);
        Spawn* s = Spawn::create(MoveBy::create(1, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 50)));
        // The whole group lasts as long as its longest member.
        EXPECT_FLOAT_EQ(s->getDuration(), 1);
        run(s);
        steps(c.t, 1);
        expectAt(node.get(), c.x, c.y, "spawn");
        manager()->removeAllActionsFromTarget(node.get());
    }
}

TEST_F(ActionTiming, RepeatCarriesOvershootIntoTheNextRun) {
    // Each run lasts 0.5 s and moves 10. One 0.7 s frame gives a full run plus 0.2 / 0.5 of the
    // next, 10 + 4 = 14. Three of them make 2.1 s, beyond the 1.5 s total, so the node stops at 30
    // and the action is done.
    struct C { float dt; int steps; float x; bool done; } cases[] = {
        {0.2f, 1, 4, false}, {0.2f, 3, 12, false}, {0.7f, 1, 14, false},
        {0.7f, 2, 28, false}, {0.7f, 3, 30, true}, {0.5f, 3, 30, true}, {10, 1, 30, true},
    };
    for (const C& c : cases) {
        node->setPosition(0, 0);
        run(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3));
        steps(c.dt, c.steps);
        EXPECT_NEAR(node->getPositionX(), c.x, 1e-3) << "dt " << c.dt << " steps " << c.steps;
        EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()) == 0, c.done);
        manager()->removeAllActionsFromTarget(node.get());
    }
}

TEST_F(ActionTiming, RepeatRunsAnInstantActionTheGivenNumberOfTimes) {
    int calls = 0;
    run(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    // The second frame is there to catch extra calls: the total must be exactly four.
    steps(0.1f, 2);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTiming, RepeatForeverCarriesOvershootAndSpansLongFrames) {
    // A 1.2 s frame holds two whole runs and 0.2 s of a third, so x is 10 + 10 + 4 = 24 after one
    // update.
    struct C { float dt; int steps; float x; } cases[] = {
        {0.7f, 1, 14}, {0.7f, 2, 28}, {1.2f, 1, 24}, {0.5f, 4, 40}, {0.1f, 5, 10},
    };
    for (const C& c : cases) {
        node->setPosition(0, 0);
        run(RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))));
        steps(c.dt, c.steps);
        EXPECT_NEAR(node->getPositionX(), c.x, 1e-3) << "dt " << c.dt << " steps " << c.steps;
        EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()), 1u);
        // This action never ends by itself, so it has to be removed before the node is reset for
        // the next row.
        manager()->removeAllActionsFromTarget(node.get());
    }
}

TEST_F(ActionTiming, RepeatForeverOfASequenceFiresItsCallbackOncePerRun) {
    int calls = 0;
    run(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
    // The runs end at 0.25, 0.5, 0.75 and 1.0 s. Stopping at 1.1 s keeps clear of both the fourth
    // end and the fifth at 1.25 s, so rounding cannot change the count.
    steps(0.1f, 11);   // 1.1 s: four runs, the fifth not yet
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTiming, JumpHeightFollowsTheParabola) {
    // 2 s, right 100, height 50, one hop; then the same ending 400 lower in two hops.
    struct C { float delta_y; int jumps; float elapsed, x, y; } cases[] = {
        {0, 1, 0.5f, 25, 37.5f},          // t = 0.25: 50 * 4 * 0.25 * 0.75
        {0, 1, 1.0f, 50, 50},             // the apex at half time
        {0, 1, 1.5f, 75, 37.5f},
        {0, 1, 2.0f, 100, 0},             // lands exactly
        {-400, 2, 0.5f, 25, 50 - 100},    // first hop's apex, minus 400 * 0.25
        {-400, 2, 1.0f, 50, -200},        // between hops
        {-400, 2, 2.0f, 100, -400},
    };
    // Height is 50 * 4 * f * (1 - f), where f is the progress within the current hop, plus delta_y
    // times the overall progress. With two hops, 0.5 s of 2 s is f = 0.5 of the first hop: 50 -
    // 100 = -50.
    for (const C& c : cases) {
        node->setPosition(0, 0);
        run(JumpBy::create(2, Vec2(100, c.delta_y), 50, c.jumps));
        steps(c.elapsed, 1);
        EXPECT_NEAR(node->getPositionX(), c.x, 1e-3) << "elapsed " << c.elapsed;
        EXPECT_NEAR(node->getPositionY(), c.y, 1e-3) << "elapsed " << c.elapsed;
        manager()->removeAllActionsFromTarget(node.get());
    }
}

TEST_F(ActionTiming, JumpCarriesMovesMadeByOthersWhileItRuns) {
    run(JumpBy::create(1, Vec2(0, 0), 40, 1));
    steps(0.25f, 1);
    // The jump is 30 up at this point (40 * 4 * 0.25 * 0.75). The outside shift of (30, -5) must
    // outlast the jump, whose own share is back to zero at the end. Writing positions from the
    // remembered start alone would land at (0, 0).
    node->setPosition(node->getPositionX() + 30, node->getPositionY() - 5);
    steps(0.75f, 1);
    expectAt(node.get(), 30, -5, "jump with an outside move");
}

// A jump whose curve is replaced by a subclass, as the game's jumps do.
class FlatJump : public JumpBy {
public:
    // The height of 99 is there to expose the base curve: at half time that would give 99 + 5 =
    // 104, where the override gives 5.
    static FlatJump* create(float d) {
        auto* a = new FlatJump();
        a->initWithDuration(d, Vec2(0, 10), 99, 1);
        a->autorelease();
        return a;
    }
    // This sets an absolute position and ignores where the node started, which suits the test
    // because the node starts at the origin.
    void update(float t) override { if (target_) target_->setPosition(0, delta_.y * t); }
};

TEST_F(ActionTiming, JumpSubclassOverridesTheCurve) {
    run(FlatJump::create(1));
    steps(0.5f, 1);
    expectAt(node.get(), 0, 5, "overridden jump");
}

TEST_F(ActionTiming, EasedMoveStillEndsExactlyAtItsTarget) {
    using Make = ActionInterval* (*)(ActionInterval*);
    // Each entry builds a fresh wrapper around the move it is given, so no state carries over from
    // one curve to the next.
    Make makers[] = {
        [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); },
        [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 3); },
        [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); },
        [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseBounceOut::create(a); },
        [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a); },
    };
    for (Make make : makers) {
        node->setPosition(0, 0);
        run(make(MoveBy::create(0.5f, Vec2(80, 0))));
        // Three frames make 0.6 s, past the 0.5 s duration, so the last update must get exactly 1
        // from the curve. An easing that ended slightly off would leave the node beside its
        // target.
        steps(0.2f, 3);
        EXPECT_FLOAT_EQ(node->getPositionX(), 80);
        manager()->removeAllActionsFromTarget(node.get());
    }
}

TEST(Tween, CurvesStartAtZeroAndEndAtOne) {
    using F = float (*)(float);
    // Curves that take a second argument are wrapped in lambdas so that all of them fit one
    // function type.
    F curves[] = {
        [](float t) { return tween::easeIn(t, 2); },   [](float t) { return tween::easeOut(t, 2); },
        [](float t) { return tween::easeInOut(t, 3); }, tween::sineEaseIn, tween::sineEaseOut,
        tween::sineEaseInOut, tween::expoEaseIn, tween::expoEaseOut, tween::expoEaseInOut,
        tween::backEaseOut, tween::bounceEaseOut, [](float t) { return tween::elasticEaseOut(t, 0.3f); },
    };
    for (size_t i = 0; i < sizeof(curves) / sizeof(curves[0]); ++i) {
        EXPECT_NEAR(curves[i](0), 0, 1e-6) << "curve " << i;
        // The end is compared exactly, unlike the start, because it decides where an eased action
        // comes to rest.
        EXPECT_EQ(curves[i](1), 1) << "curve " << i;
    }
}

TEST(Tween, CurvesHaveTheirShapes) {
    // easeIn raises t to the given power, 0.5 * 0.5 = 0.25, and easeOut takes the matching root,
    // so 0.25 becomes 0.5.
    EXPECT_FLOAT_EQ(tween::easeIn(0.5f, 2), 0.25f);
    EXPECT_FLOAT_EQ(tween::easeOut(0.25f, 2), 0.5f);
    EXPECT_FLOAT_EQ(tween::easeInOut(0.5f, 2), 0.5f);
    EXPECT_NEAR(tween::sineEaseOut(0.5f), std::sqrt(0.5f), 1e-6);
    EXPECT_GT(tween::backEaseOut(0.8f), 1.0f);       // overshoots before settling
    EXPECT_GT(tween::elasticEaseOut(0.2f, 0.3f), 1.0f);
    EXPECT_NEAR(tween::bounceEaseOut(1 / 2.75f), 1.0f, 1e-5);   // first touch-down
}

TEST_F(ActionTiming, ReverseUndoesAMoveSequence) {
    node->setPosition(10, 10);
    Sequence* s = Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)), JumpBy::create(0.5f, Vec2(0, 20), 10, 1));
    Sequence* back = s->reverse();
    ASSERT_NE(back, nullptr);
    run(Sequence::create(s, back));
    // Eight quarter-second frames make 2 s: one for the way to (40, 30) and one for the way back.
    steps(0.25f, 8);
    expectAt(node.get(), 10, 10, "move and back");
}

TEST_F(ActionTiming, CloneRunsIndependentlyOfTheOriginal) {
    RefPtr<Node> other(Node::create());
    MoveBy* m = MoveBy::create(1, Vec2(50, 0));
    run(m);
    // The clone is taken while the original is already running on node. It must start from zero on
    // its own target, so each node moves 25.
    manager()->addAction(m->clone(), other.get(), false);
    steps(0.5f, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_FLOAT_EQ(other->getPositionX(), 25);
    manager()->removeAllActionsFromTarget(other.get());
}

TEST_F(ActionTiming, ToActionsReachTheirAbsoluteValues) {
    node->setPosition(40, 40);
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(0);
    run(Spawn::create(MoveTo::create(1, Vec2(0, 100)), ScaleTo::create(1, 0.5f), RotateTo::create(1, 10),
                      FadeIn::create(1), TintTo::create(1, 10, 20, 30)));
    steps(0.5f, 1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.25f);
    // From 350 to 10 the short way is +20 degrees, so half time is at 360. The long way would pass
    // through 180.
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 0, 1e-4);   // the short way, through 360
    steps(0.5f, 1);
    expectAt(node.get(), 0, 100, "MoveTo");
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    // Adding a turn keeps the remainder positive if the rotation is stored as a negative angle.
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 10, 1e-4);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
}

TEST_F(ActionTiming, SpeedScalesTime) {
    run(Speed::create(MoveBy::create(1, Vec2(100, 0)), 2));
    // At double speed 0.25 s counts as 0.5 s of the move, and the second frame completes it after
    // half a second.
    steps(0.25f, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    steps(0.25f, 1);
    EXPECT_EQ(manager()->numberOfRunningActionsInTarget(node.get()), 0u);
}

TEST(ActionCreate, CompositesOfNothingFail) {
    EXPECT_EQ(Sequence::createWithActions({}), nullptr);
    EXPECT_EQ(Spawn::create(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // A missing action among others is skipped, not a crash.
    Sequence* s = Sequence::create(DelayTime::create(1), static_cast<FiniteTimeAction*>(nullptr),
                                   DelayTime::create(2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(s->getDuration(), 3);
    // This test has no fixture to drain the pool for it, so it clears its own actions.
    AutoreleasePool::getInstance()->drain();
}

}  // namespace
