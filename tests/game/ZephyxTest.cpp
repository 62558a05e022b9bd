// The hero's state machine: the wait, the launch, rising, the apex, falling and dropping
// out, with phase times from the configuration; revive; visuals and masks; and a hero
// whose scene files are missing or whose configuration gives no times.
#include "ZephyxFixture.h"

#include <cmath>
#include "engine/scene/Sprite.h"
#include "engine/sceneio/AnimationManager.h"
#include "hero/MaskNode.h"
#include "hero/ZephyxNode.h"

using namespace herotest;

namespace {

// At 60 frames a second these give a launch of 60 frames, a hop of 120 with its apex halfway, and
// a drop-out of 30. The wait is keepBloomTime plus the first-entry bonus.
const std::vector<ConfAction> kTimedConf = {
    {"actionInitBoost", {{"totalTime", "1"}, {"totalDistance", "600"}, {"particleTime", "0"}}},
    {"actionCoinJump", {{"totalTime", "2"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"actionDeath", {{"deathTime", "0.5"}, {"fallDistance", "-300"}}},
    {"actionVoltraBloom", {{"keepBloomTime", "1"}, {"totalDistance", "100"}, {"totalTime", "1"}}},
};

using ZephyxStateTest = HeroTest;

TEST_F(ZephyxStateTest, FlightGoesThroughEveryPhaseAtItsTime) {
    useConf(kTimedConf);
    Zephyx* z = startHero();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->getZephyxStateType(), kZephyxStateWaiting);
    EXPECT_EQ(z->getNextActionName(), "actionInitBoost");
    struct Step {
        ZephyxStateType state;
        float seconds;   // after the previous state began
    } steps[] = {{kZephyxStateBegin, 3}, {kZephyxStateRasing, 1}, {kZephyxStateFalling, 1},
                 {kZephyxStateDeath, 1}};
    for (const Step& s : steps) {
        // framesUntil counts on from the frame where the previous step ended, so n is the length
        // of one phase. The 2 s hop appears as two steps, 1 s of rising and 1 s of falling.
        int n = framesUntil(s.state);
        EXPECT_NEAR(n / 60.0, s.seconds, 2.5 / 60) << "state " << s.state;
    }
    // The launch rose 600, the hop came back to that level, the drop-out goes 300 lower.
    EXPECT_NEAR(z->getJumpNode()->getPositionY(), 600, 20);
    // 40 frames outlast the drop-out's 30, so the hero has come to rest, at 600 - 300 = 300.
    frames(40);
    EXPECT_NEAR(z->getJumpNode()->getPositionY(), 300, 1);
    EXPECT_EQ(z->getZephyxStateType(), kZephyxStateDeath);
    // The fall does not lower the score: the hero is down at 300, yet the highest point still
    // counts.
    EXPECT_NEAR(z->getScore(), 700, 2);   // launch 600 plus the hop's apex 100
}

TEST_F(ZephyxStateTest, EnteringTheStageTwiceStartsTheWaitOnce) {
    useConf(kTimedConf);
    Zephyx* z = startHero();
    const float bloom = z->getActionArgs("actionVoltraBloom", "keepBloomTime");
    EXPECT_FLOAT_EQ(bloom, 3);   // 1 + the 2 s first-entry bonus
    // 120 frames use up 2 of the 3 s, so 60 remain if the wait runs on. A wait started again would
    // take 180, and a bonus added twice would make keepBloomTime 5.
    frames(120);
    engine::Node* parent = z->getParent();
    // The extra reference keeps the hero alive while he has no parent; it is given back once the
    // parent has him again.
    z->retain();
    z->removeFromParent(false);
    parent->addChild(z);
    z->release();
    EXPECT_NEAR(framesUntil(kZephyxStateBegin), 60, 2);
    EXPECT_FLOAT_EQ(z->getActionArgs("actionVoltraBloom", "keepBloomTime"), bloom);
}

TEST_F(ZephyxStateTest, ReviveRelaunchesFromTheCurrentHeight) {
    useConf(kTimedConf);
    Zephyx* z = startHero();
    ASSERT_GE(framesUntil(kZephyxStateDeath), 0);
    // Waits past the half-second fall, so that y is the level where he rests, near 300, and the
    // relaunch ends near 900.
    frames(60);
    const float y = z->getJumpNode()->getPositionY();
    // Reviving repeats the start by hand: the launch is named as the next action, then the wait
    // ends at once with no second bloom time.
    z->setNextActionName("actionInitBoost");
    z->stateWaitingToBegin();
    EXPECT_EQ(z->getZephyxStateType(), kZephyxStateBegin);
    EXPECT_NEAR(framesUntil(kZephyxStateRasing), 60, 2);
    EXPECT_NEAR(z->getJumpNode()->getPositionY(), y + 600, 10);
}

TEST_F(ZephyxStateTest, CollidesOnlyOutsideWaitingAndDeath) {
    useConf(kTimedConf);
    Zephyx* z = startHero();
    // A hero at game over still collides, so it is up to the reactions, not to this check, that no
    // item relaunches him.
    struct Case {
        ZephyxStateType state;
        bool collides;
    } cases[] = {{kZephyxStateWaiting, false}, {kZephyxStateBegin, true},
                 {kZephyxStateRasing, true},   {kZephyxStateFalling, true},
                 {kZephyxStateInvincible, true}, {kZephyxStateBallon, true},
                 {kZephyxStateDeath, false},   {kZephyxStateGameOver, true}};
    for (const Case& c : cases) {
        z->setZephyxStateType(c.state);
        EXPECT_EQ(z->canCollsionWithOther(), c.collides) << c.state;
    }
}

TEST_F(ZephyxStateTest, ZeroTimesKeepTheHeroMovingWithoutNaN) {
    // The total and death times are left out, and so is the bloom entry. Dividing by a time of
    // zero would turn positions into infinity or NaN; the logged 0.05 shows a small time used
    // instead.
    useConf({{"actionInitBoost", {{"totalDistance", "300"}}},
             {"actionCoinJump", {{"jumpHeight", "0"}, {"totalDist", "0"}}},
             {"actionDeath", {{"fallDistance", "-100"}}}});
    Zephyx* z = startHero();
    ASSERT_GE(framesUntil(kZephyxStateDeath, 400), 0);
    for (int i = 0; i < 120; ++i) {
        frame();
        ASSERT_TRUE(std::isfinite(z->getPositionY()));
        ASSERT_TRUE(std::isfinite(z->getJumpNode()->getPositionY()));
        ASSERT_TRUE(std::isfinite(z->getMoveDistanceY(0)));
    }
    EXPECT_TRUE(logged("using 0.05"));
}

TEST_F(ZephyxStateTest, AHeroWithoutSceneFilesStillFliesAndLogs) {
    useConf(kTimedConf);   // the resource root holds no scene files
    Zephyx* z = startHero();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->getZephyxNode(), nullptr);
    EXPECT_TRUE(logged("create zephyx node fail!"));
    EXPECT_TRUE(logged("load maskNode fails"));
    // With no node and no masks these calls have nothing to show and must simply return. The
    // flight after them shows that the phases do not depend on the pictures.
    z->runTimelineAnimate(nullptr, "jump");
    z->showMaxkNode();
    z->playDoubleScoreMask();
    EXPECT_FALSE(z->isRunningTimelineAnimate());
    ASSERT_GE(framesUntil(kZephyxStateFalling), 0);
    engine::Rect box = z->getBoundingBox();
    EXPECT_TRUE(std::isfinite(box.origin.y));
}

// --- visuals, with the shipped scene files -------------------------------------------

TEST_F(ZephyxStateTest, TimelineNamesSetTheAnimationType) {
    Zephyx* z = startHero();
    ASSERT_NE(z->getZephyxNode(), nullptr);
    // "ballon" and "jet" share type 8, so the type alone cannot tell which timeline runs; the
    // sequence name is checked as well.
    struct Case {
        const char* name;
        ZephyxAnimaType type;
    } cases[] = {{"ballon_back", 10}, {"ballon", 8}, {"jet", 8}, {"tumble", 13}, {"umbrella", 17}};
    for (const Case& c : cases) {
        z->runTimelineAnimate(z->getZephyxNode(), c.name);
        EXPECT_EQ(z->getZephyxAnimaType(), c.type) << c.name;
        EXPECT_EQ(z->getZephyxNode()->getAnimationManager()->getRunningSequenceName(), c.name);
    }
}

TEST_F(ZephyxStateTest, CharacterFileHasEveryTimelineTheHeroStarts) {
    Zephyx* z = startHero();
    ASSERT_NE(z->getZephyxNode(), nullptr);
    ASSERT_NE(z->getZephyxNode()->getZephyxSprite(), nullptr);
    engine::AnimationManager* m = z->getZephyxNode()->getAnimationManager();
    for (const char* name : {"idle", "run", "run_flip", "boost", "steer", "jump", "steer_flip",
                             "ballon", "ballon_back", "fall", "tumble", "documents", "docujump",
                             "umbrella", "jet"}) {
        EXPECT_TRUE(m->hasSequenceNamed(name)) << name;
    }
}

TEST_F(ZephyxStateTest, ShieldShowsDuringTheLaunchAndHidesAtItsEnd) {
    Zephyx* z = startHero();
    ASSERT_NE(z->getShieldMask(), nullptr);
    EXPECT_FALSE(z->getShieldMask()->isVisible());
    ASSERT_GE(framesUntil(kZephyxStateBegin), 0);
    EXPECT_TRUE(z->getShieldMask()->isVisible());
    ASSERT_GE(framesUntil(kZephyxStateRasing), 0);
    EXPECT_FALSE(z->getShieldMask()->isVisible());
    EXPECT_EQ(z->getShieldMask()->getParent(), z->getZephyxNode());
    EXPECT_EQ(z->getYueLaoMask()->getZOrder(), -1);
}

TEST_F(ZephyxStateTest, DoubleScoreFlashRestartsFromFullOpacity) {
    Zephyx* z = startHero();
    MaskNode* mask = z->getDoubleScoreMask();
    ASSERT_NE(mask, nullptr);
    engine::Node* sign = mask->getChildren().front();
    z->playDoubleScoreMask();
    frames(30);
    EXPECT_LT(sign->getOpacity(), 200);
    z->playDoubleScoreMask();
    frames(1);
    EXPECT_GT(sign->getOpacity(), 240);
    frames(50);
    // This is frame 81 since the first flash began, and a flash is over within 66 frames. The mask
    // would be hidden by now if the first flash's end were still due.
    EXPECT_TRUE(mask->isVisible());
    frames(15);
    EXPECT_FALSE(mask->isVisible());
}

}  // namespace
