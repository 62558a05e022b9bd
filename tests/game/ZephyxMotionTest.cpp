// The hero's motion: tilt and touch to speed, wrap-around, no sideways motion when dead,
// the score rule, the launch camera move and the sway.
#include "ZephyxFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "support/CaseName.h"

using namespace herotest;

namespace {

// Tests the hero's own step in isolation, with positions and speeds that can be worked out by
// hand.
class ZephyxMotionTest : public HeroTest {
protected:
    // A hero that is not on stage: nothing runs on him but his own step.
    Zephyx* looseHero() {
        // Empty action and ability files keep the shipped settings out of these tests.
        useConf({});
        hero_ = Zephyx::create();
        hero_->setPosition(240, 240);
        return hero_.get();
    }
};

struct TiltCase {
    double x;
    float speed;
};
class ZephyxTilt : public ZephyxMotionTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(ZephyxTilt, SampleGivesClampedSpeed) {
    Zephyx* z = looseHero();
    engine::Acceleration a;
    a.x = GetParam().x;
    z->didAccelerate(a);
    // The expected speeds are rounded to whole numbers, hence the tolerance of half a unit.
    EXPECT_NEAR(z->getZephyxSpeedX(), GetParam().speed, 0.5);
}

// 0.005 and -0.009 fall in a dead zone, so a nearly level device does not make him drift. The
// larger samples come in mirrored pairs, and a tilt of 4 gives the limit of 5000.
INSTANTIATE_TEST_SUITE_P(Samples, ZephyxTilt,
                         ::testing::Values(TiltCase{0.005, 0}, TiltCase{-0.009, 0}, TiltCase{0.5, 707},
                                           TiltCase{-0.5, -707}, TiltCase{4, 5000}, TiltCase{-4, -5000}),
                         testsupport::namedBy([](const TiltCase& c) {
                             return "tilt " + testsupport::num(c.x);
                         }));

TEST_F(ZephyxMotionTest, TouchNearTheCentreStopsAndFarFromItSteers) {
    Zephyx* z = looseHero();
    // The speed is the distance of the touch from x 240, the middle of the screen: 400 gives 160
    // and 40 gives -200. A touch 23 points to either side still counts as the middle and gives 0.
    struct Case {
        float x, speed;
    } cases[] = {{240, 0}, {263, 0}, {217, 0}, {400, 160}, {40, -200}};
    for (const Case& c : cases) {
        engine::RefPtr<engine::Touch> t(new engine::Touch(1, engine::Vec2(c.x, 300)));
        // The RefPtr holds its own reference, so the one from new is given back and the touch goes
        // away with t.
        t->release();
        z->ccToucheBegan(t.get(), nullptr);
        EXPECT_FLOAT_EQ(z->getZephyxSpeedX(), c.speed) << c.x;
    }
}

TEST_F(ZephyxMotionTest, LeavingOneEdgeReentersAtTheOther) {
    Zephyx* z = looseHero();
    z->setPosition(1, 240);
    z->setZephyxSpeedX(-120);
    // 120 a second for 1/60 second is 2 points. From 1 he reaches -1, which becomes 479 on a
    // screen 480 wide; the way back goes from 479 to 481, which becomes 1.
    z->update(1.0f / 60);
    EXPECT_NEAR(z->getPositionX(), 479, 1e-3);
    z->setZephyxSpeedX(120);
    z->update(1.0f / 60);
    EXPECT_NEAR(z->getPositionX(), 1, 1e-3);
}

TEST_F(ZephyxMotionTest, DeadHeroKeepsHisSpeedButDoesNotMoveSideways) {
    Zephyx* z = looseHero();
    z->setZephyxStateType(kZephyxStateDeath);
    z->procUserInput(300);
    // Alive, he would move 150 points in this half second.
    z->update(0.5f);
    EXPECT_FLOAT_EQ(z->getZephyxSpeedX(), 300);
    EXPECT_FLOAT_EQ(z->getPositionX(), 240);
}

TEST_F(ZephyxMotionTest, ScoreIsTheHighestHeightAndNothingScoresWhileWaiting) {
    Zephyx* z = looseHero();
    engine::Node* jump = z->getJumpNode();
    jump->setPositionY(50);
    z->update(0);
    EXPECT_EQ(z->getScore(), 0);
    z->setZephyxStateType(kZephyxStateBegin);
    // The best height is 300.2, which scores 300 without its fraction. The lower heights after it
    // must not bring the score down.
    for (float y : {120.7f, 300.2f, 10.0f, 299.0f}) {
        jump->setPositionY(y);
        z->update(0);
    }
    EXPECT_EQ(z->getScore(), 300);
}

TEST_F(ZephyxMotionTest, ClimbMovesTheHeroNodeDownByTheSameAmount) {
    Zephyx* z = looseHero();
    z->setZephyxStateType(kZephyxStateBegin);
    // A step of no time with the jump node still at its starting height, so the next step sees the
    // full 35 as new climb.
    z->update(0);
    z->getJumpNode()->setPositionY(35);
    z->update(1.0f / 60);
    EXPECT_FLOAT_EQ(z->getMoveDistanceY(0), 35);
    EXPECT_FLOAT_EQ(z->getPositionY(), 240 - 35);
}

TEST_F(ZephyxMotionTest, CameraGlidesUpHoldsAndSettles) {
    Zephyx* z = looseHero();
    z->setZephyxStateType(kZephyxStateBegin);   // no sway in this state
    // Of the 1.3 seconds, 0.3 are the hold, and the remaining 1.0 is shared by the two glides.
    // That gives 30 frames up to 720, 18 frames of hold and 30 frames down to 480; the last loop
    // runs 32 to allow for rounding.
    z->setAdjustInfo(720, 480, 1.3f, 0.3f);
    z->fireAdjust();
    const float dt = 1.0f / 60;
    for (int i = 0; i < 30; ++i) z->update(dt);
    EXPECT_NEAR(z->getPositionY(), 720, 0.5);
    for (int i = 0; i < 18; ++i) z->update(dt);
    EXPECT_NEAR(z->getPositionY(), 720, 0.5);
    for (int i = 0; i < 32; ++i) z->update(dt);
    EXPECT_NEAR(z->getPositionY(), 480, 0.5);
    EXPECT_EQ(z->getAdjustInfo().phase, 0);
}

TEST_F(ZephyxMotionTest, CameraMoveWithNoGlideTimeStaysFinite) {
    Zephyx* z = looseHero();
    z->setZephyxStateType(kZephyxStateBegin);
    // Total and hold are equal, so the glide time is 0 and must not be used as a plain divisor for
    // the speed.
    z->setAdjustInfo(720, 480, 0.3f, 0.3f);
    EXPECT_TRUE(std::isfinite(z->getAdjustInfo().speed));
    z->fireAdjust();
    for (int i = 0; i < 120; ++i) z->update(1.0f / 60);
    EXPECT_NEAR(z->getPositionY(), 480, 0.5);
}

TEST_F(ZephyxMotionTest, SwayRisesWhileFallingAndSinksWhileRising) {
    Zephyx* z = looseHero();
    z->setZephyxStateType(kZephyxStateFalling);
    z->update(0.5f);
    EXPECT_FLOAT_EQ(z->getAdjustNode()->getPositionY(), 30);
    z->setZephyxStateType(kZephyxStateRasing);
    for (int i = 0; i < 120; ++i) z->update(1.0f / 60);
    EXPECT_FLOAT_EQ(z->getAdjustNode()->getPositionY(), -30);
    z->setSwayBoost(true);   // a coin lifts him toward 20 above his base
    int n = 0;
    // 150 a second is 2.5 points a frame, so the way from -30 to 20 takes about 20 frames. The
    // limit of 120 ends the loop if the boost does not switch itself off.
    while (z->getSwayBoost() && n < 120) {
        z->update(1.0f / 60);
        ++n;
    }
    EXPECT_FLOAT_EQ(z->getAdjustNode()->getPositionY(), 20);
    EXPECT_NEAR(n, 21, 2);   // 50 points at 150 per second
}

// How the last run ended (a fall leaves the shared level at 0, a quit on a rise higher)
// must not change how a new hero's first coin lifts him, nor so where he lands.
TEST_F(ZephyxMotionTest, FirstCoinLiftIsTheSameWhateverTheLastRunLeft) {
    std::vector<float> first;
    for (float left : {30.0f, 0.0f, 55.0f}) {
        SCOPED_TRACE(left);
        // The sway level is static and outlives a hero, so it is set before the new one is
        // created, as a finished run would leave it.
        Zephyx::setSwayLevel(left);
        Zephyx* z = startHero();
        ASSERT_NE(z, nullptr);
        z->setZephyxStateType(kZephyxStateRasing);
        z->setSwayBoost(true);
        std::vector<float> lift;
        for (int i = 0; i < 30; ++i) {
            z->update(1.0f / 60);
            lift.push_back(z->getAdjustNode()->getPositionY());
        }
        EXPECT_FLOAT_EQ(*std::max_element(lift.begin(), lift.end()), 20);   // lifted, not sunk
        // The first round becomes the reference; the later rounds must match it frame by frame,
        // with no tolerance.
        if (first.empty()) first = lift;
        EXPECT_EQ(lift, first);
        // Clears the running scene so that the next round starts its hero on a fresh stage.
        engine::Director::getInstance()->reset();
    }
}

}  // namespace
