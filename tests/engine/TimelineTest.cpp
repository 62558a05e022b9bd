// Timelines of a scene file: values at chosen times, callbacks, completion and chaining.
#include <gtest/gtest.h>

#include "SceneioTestClasses.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/SceneReader.h"
#include "support/CaseName.h"
#include "support/TestEnvironment.h"

using namespace engine;
using namespace sceneiotest;

namespace {

// Plays the sequences of a loaded scene and checks their effect on its nodes, its callbacks and
// the audio log. The fixture reads the "timeline" graph afresh for each test and finds the
// AnimationManager as the root's user object. A test starts a sequence by name or id, then moves
// time on in one of three ways: one jump with am->update, small steps with advance, or the
// director's ActionManager, which needs the root on the stage. The parameterised classes below
// reuse this fixture for tables of times and values. The autoplay test at the end loads its own
// scene.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        useFixtures();
        root = dynamic_cast<TestLayer*>(reader.readNodeGraphFromFile("timeline"));
        ASSERT_NE(root, nullptr) << reader.getLastError();
        // This reference keeps the graph alive until TearDown, or until a test gives it up and
        // sets root to nullptr.
        root->retain();
        am = dynamic_cast<AnimationManager*>(root->getUserObject());
        ASSERT_NE(am, nullptr);
        // Both nodes are found by their place among the children, so the scene file must keep the
        // sprite first and the other node second.
        hero = dynamic_cast<Sprite*>(root->getChildren()[0]);
        other = root->getChildren()[1];
    }
    void TearDown() override {
        // A test that has already dropped the root leaves nullptr here, which avoids a second
        // release.
        if (root) root->release();
        AutoreleasePool::getInstance()->drain();
    }
    // Steps the manager in frames of 1/100 s up to time t from the last call.
    void advance(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest step, so a product just under a whole
        // number does not lose one: 0.49 s gives 49 steps.
        int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < steps; ++i) am->update(0.01f);
    }

    SceneReader reader{testLibrary()};
    TestLayer* root = nullptr;
    AnimationManager* am = nullptr;
    Sprite* hero = nullptr;
    Node* other = nullptr;
};

TEST_F(TimelineTest, ListsTimelinesAndRunsNoneWithoutAutoplay) {
    EXPECT_EQ(am->getSequenceNames(), (std::vector<std::string>{"move", "fade", "frames"}));
    EXPECT_EQ(am->getAutoPlaySequenceId(), -1);
    EXPECT_EQ(am->getRunningSequenceName(), "");
    // This is the place from the file. "move" starts at (0, 0), so the check would fail if its
    // first key were applied at load.
    EXPECT_EQ(hero->getPosition(), Vec2(40, 0));
    EXPECT_FLOAT_EQ(am->getSequenceDuration("move"), 1.f);
}

// What the hero should look like t seconds into "move".
struct Sample {
    float t;
    float x, y;
    bool visible;
};

class TimelineSampleTest : public TimelineTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(TimelineSampleTest, PositionAndVisibilityAtTime) {
    const Sample& s = GetParam();
    am->runAnimationsForSequenceNamed("move");
    // One call jumps straight to the time. A step of 0 must still apply the first keys, which
    // takes the hero from (40, 0) to (0, 0).
    am->update(s.t);
    EXPECT_NEAR(hero->getPositionX(), s.x, 0.01f);
    EXPECT_NEAR(hero->getPositionY(), s.y, 0.01f);
    EXPECT_EQ(hero->isVisible(), s.visible);
}

// The position runs evenly from (0, 0) to (100, 50) in one second, so 0.25 s gives (25, 12.5). The
// pair 0.49 and 0.5 pins the moment the hero is hidden to the key itself. At 3 s the sequence is
// long over and the last values must hold.
INSTANTIATE_TEST_SUITE_P(Times, TimelineSampleTest,
                         ::testing::Values(Sample{0, 0, 0, true}, Sample{0.25f, 25, 12.5f, true},
                                           Sample{0.49f, 49, 24.5f, true}, Sample{0.5f, 50, 25, false},
                                           Sample{1, 100, 50, false}, Sample{3, 100, 50, false}),
                         testsupport::namedBy([](const Sample& c) {
                             return "at " + testsupport::num(c.t);
                         }));

struct OpacitySample {
    float t;
    int opacity;
};

class OpacityEasingTest : public TimelineTest, public ::testing::WithParamInterface<OpacitySample> {};

// "instant" holds 255 until the next key; "in" eases quadratically from 100 to 0.
TEST_P(OpacityEasingTest, OpacityAtTime) {
    am->runAnimationsForSequenceNamed("fade");
    am->update(GetParam().t);
    // The eased value is rarely whole, so a difference of 1 leaves room for rounding: at 0.49 s it
    // is 7.84.
    EXPECT_NEAR(hero->getOpacity(), GetParam().opacity, 1);
}

// The easing part runs from 0.25 s to 0.5 s. At 0.375 s half of it has passed, 0.5 squared is
// 0.25, and 100 less a quarter is 75. The samples stop short of 0.5 s because "fade" then hands
// over to "move", which puts the opacity back to 255.
INSTANTIATE_TEST_SUITE_P(Times, OpacityEasingTest,
                         ::testing::Values(OpacitySample{0, 255}, OpacitySample{0.2f, 255}, OpacitySample{0.25f, 100},
                                           OpacitySample{0.375f, 75}, OpacitySample{0.49f, 8}),
                         testsupport::namedBy([](const OpacitySample& c) {
                             return "at " + testsupport::num(c.t);
                         }));

TEST_F(TimelineTest, CallbackKeyframeFiresOnceAtItsTime) {
    am->runAnimationsForSequenceNamed("move");
    advance(0.49f);
    EXPECT_EQ(root->halves, 0);
    // Two steps carry the time from 0.49 to 0.51, clearly past the key at 0.5, so small errors in
    // the summed steps do not matter.
    advance(0.02f);
    EXPECT_EQ(root->halves, 1);
    // Runs to the end and well beyond, where a finished sequence must not fire its keys again.
    advance(2);
    EXPECT_EQ(root->halves, 1);
    am->runAnimationsForSequenceNamed("move");   // a rerun fires it again, once
    advance(1);
    EXPECT_EQ(root->halves, 2);
}

TEST_F(TimelineTest, TwoCallbacksAtTheEndBothFire) {
    am->runAnimationsForSequenceNamed("frames");
    advance(1);
    // A count of 2 shows that neither callback is lost, though they share one moment and the
    // sequence finishes there.
    EXPECT_EQ(root->ends, 2);
}

TEST_F(TimelineTest, HandlerSetByNameOverridesTheResolvedOne) {
    int mine = 0;
    // The handler receives the root node. It replaces the root's own method rather than adding to
    // it, which is why halves stays 0 below.
    am->setCallFuncHandler("onHalf", [&](Node* n) {
        EXPECT_EQ(n, root);
        ++mine;
    });
    am->runAnimationsForSequenceNamed("move");
    advance(1);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(root->halves, 0);
}

TEST_F(TimelineTest, SoundKeyframePlaysThroughAudio) {
    // The log belongs to the shared Audio instance, so requests from earlier tests are cleared
    // first.
    Audio::getInstance()->clearRequestLog();
    am->runAnimationsForSequenceNamed("move");
    advance(0.3f);
    // Comparing the whole list also proves that the sound was requested just once in these 30
    // steps.
    EXPECT_EQ(Audio::getInstance()->getEffectRequests(), std::vector<std::string>{"beep.wav"});
}

TEST_F(TimelineTest, CompletionCallbackDelegateAndLastCompletedName) {
    struct Delegate : AnimationManagerDelegate {
        std::vector<std::string> names;
        void completedAnimationSequenceNamed(const std::string& n) override { names.push_back(n); }
    } delegate;
    int completions = 0;
    // Starts with a value that no check expects, so the test fails if the callback never runs.
    std::string runningDuringCallback = "?";
    am->setDelegate(&delegate);
    am->setAnimationCompletedCallback([&] {
        ++completions;
        // Reads the name from inside the callback: the manager must have cleared the running
        // sequence before it calls out.
        runningDuringCallback = am->getRunningSequenceName();
    });
    am->runAnimationsForSequenceNamed("move");
    advance(0.99f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(am->getRunningSequenceName(), "move");
    EXPECT_EQ(am->getLastCompletedSequenceName(), "");
    advance(0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runningDuringCallback, "");
    EXPECT_EQ(delegate.names, std::vector<std::string>{"move"});
    EXPECT_EQ(am->getRunningSequenceName(), "");
    EXPECT_EQ(am->getLastCompletedSequenceName(), "move");
    // Another second of updates must not report the same completion again.
    advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimelineTest, ChainedTimelineRunsNextAndRestoresWhatItDoesNotAnimate) {
    int completions = 0;
    am->setAnimationCompletedCallback([&] { ++completions; });
    am->runAnimationsForSequenceNamed("fade");
    EXPECT_EQ(other->getPosition(), Vec2(240, 0));   // "50%" of the root's width
    // One step past the 0.5 s of "fade", so its end has been handled and "move" has begun.
    advance(0.51f);
    EXPECT_EQ(am->getRunningSequenceName(), "move");
    EXPECT_EQ(am->getLastCompletedSequenceName(), "fade");
    EXPECT_EQ(other->getPosition(), Vec2(7, 7));      // back to its loaded place
    // "fade" had brought the opacity close to 0. "move" has no opacity track, so the loaded value
    // must come back.
    EXPECT_EQ(hero->getOpacity(), 255);
    advance(1.05f);
    // The callback fires for each link of the chain, once for "fade" and once for "move".
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(am->getLastCompletedSequenceName(), "move");
}

TEST_F(TimelineTest, CallbackStartingAnotherTimelineWins) {
    am->setAnimationCompletedCallback([&] {
        // The name check keeps the end of "frames" from starting "frames" again. The manager has
        // to notice that a sequence was started during the callback and leave out the chained one.
        if (am->getLastCompletedSequenceName() == "fade") am->runAnimationsForSequenceNamed("frames");
    });
    am->runAnimationsForSequenceNamed("fade");   // chained to "move", but the callback chose
    advance(0.51f);
    EXPECT_EQ(am->getRunningSequenceName(), "frames");
}

TEST_F(TimelineTest, FrameTrackSwitchesTheSpriteFrame) {
    am->runAnimationsForSequenceNamed("frames");
    advance(0.1f);
    EXPECT_TRUE(hero->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("a.png")));
    // Brings the total to 0.25 s; the change of picture lies between the two checks.
    advance(0.15f);
    EXPECT_TRUE(hero->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("b.png")));
}

TEST_F(TimelineTest, TweenMovesFromWhereTheNodeIsToTheFirstKey) {
    hero->setPosition(Vec2(40, 20));
    // The tween spends 0.5 s going from (40, 20) to the first key at (0, 0), so half-way the hero
    // is at (20, 10).
    am->runAnimationsForSequenceNamedTweenDuration("move", 0.5f);
    advance(0.25f);
    EXPECT_NEAR(hero->getPositionX(), 20, 0.01f);
    EXPECT_NEAR(hero->getPositionY(), 10, 0.01f);
    // Time spent in the tween does not count as sequence time, so no key has fired yet.
    EXPECT_EQ(root->halves, 0);
    // The first part finishes the tween and the second plays 0.5 s of "move", which ends at x =
    // 50. A whole step too many or too few would shift x by 1, more than the tolerance allows.
    advance(0.25f + 0.5f);
    EXPECT_NEAR(hero->getPositionX(), 50, 0.5f);   // then the timeline itself, from 0
}

TEST_F(TimelineTest, UnknownNameChangesNothing) {
    // Something must be running first, or the bad name would have nothing to disturb.
    am->runAnimationsForSequenceNamed("move");
    am->runAnimationsForSequenceNamed("nope");
    EXPECT_EQ(am->getRunningSequenceName(), "move");
}

// The timeline runs as an action of the root: it advances only while the root runs, and
// stopping the root's actions halts it without completing it.
TEST_F(TimelineTest, DrivenByTheRootsActionsAndStoppedWithThem) {
    ActionManager* actions = Director::getInstance()->getActionManager();
    int completions = 0;
    am->setAnimationCompletedCallback([&] { ++completions; });
    am->runAnimationsForSequenceNamed("move");
    actions->update(0.5f);
    EXPECT_EQ(hero->getPositionX(), 0);          // the root is not on the stage yet
    // Called by hand in place of a scene; from here on the root's actions receive time.
    root->onEnter();
    actions->update(0.25f);
    actions->update(0.25f);
    EXPECT_NEAR(hero->getPositionX(), 50, 0.01f);
    root->stopAllActions();
    // The name is cleared by the stop itself, without waiting for another update.
    EXPECT_EQ(am->getRunningSequenceName(), "");
    // 2.5 s is far more than the sequence lasts, so a late completion would show up here.
    for (int i = 0; i < 10; ++i) actions->update(0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(hero->getPositionX(), 50, 0.01f);
    am->runAnimationsForSequenceNamed("move");   // and it can be started again
    for (int i = 0; i < 5; ++i) actions->update(0.25f);
    EXPECT_EQ(completions, 1);
    root->onExit();
}

TEST_F(TimelineTest, CompletionThatReleasesTheRootIsSafe) {
    ActionManager* actions = Director::getInstance()->getActionManager();
    root->onEnter();
    // This runs in the middle of the manager's own step, so after the callback returns the step
    // must not rely on the root still being there. The root leaves the stage and drops its actions
    // before its last reference goes.
    am->setAnimationCompletedCallback([&] {
        root->onExit();
        root->cleanup();
        root->release();   // the last reference: the root and its manager go away
        // Tells TearDown that the reference is already given up, and gives the final check
        // something to read.
        root = nullptr;
    });
    am->runAnimationsForSequenceNamed("frames");
    for (int i = 0; i < 5; ++i) actions->update(0.25f);
    EXPECT_EQ(root, nullptr);
}

// Someone keeps the manager after its root is destroyed: running and stepping timelines
// must leave the dead root alone, and the loss is logged once.
TEST_F(TimelineTest, ManagerKeptPastItsRootStaysIdle) {
    am->retain();
    Sprite* keptHero = hero;
    // Retained so that its position can still be read after the graph is destroyed.
    keptHero->retain();
    const Vec2 heroAt = keptHero->getPosition();
    root->release();
    root = nullptr;
    // The root dies only when the pool has let go of its reference too.
    AutoreleasePool::getInstance()->drain();
    testsupport::clearLog();
    EXPECT_EQ(am->getRootNode(), nullptr);
    am->runAnimationsForSequenceNamed("move");
    am->update(0.5f);
    // Starting by id with a tween is tried as well as starting by name. Both meet the missing
    // root, yet just one message may be logged.
    am->runAnimationsForSequenceIdTweenDuration(0, 0.2f);
    am->update(0.5f);
    EXPECT_EQ(am->getRunningSequenceName(), "");
    EXPECT_EQ(keptHero->getPosition(), heroAt);
    int gone = 0;
    // The comparison adds 0 or 1, so this counts the lines that contain the text.
    for (const std::string& l : testsupport::logLines()) gone += l.find("root node is gone") != std::string::npos;
    EXPECT_EQ(gone, 1);
    keptHero->release();
    am->release();
}

TEST(TimelineAutoplay, AutoplayAppliesTheFirstFrameAtLoad) {
    useFixtures();
    SceneReader reader(testLibrary());
    // Not retained here: the graph lives on the pool's reference until the drain at the end of the
    // test.
    Node* root = reader.readNodeGraphFromFile("autoplay");
    ASSERT_NE(root, nullptr) << reader.getLastError();
    auto* am = dynamic_cast<AnimationManager*>(root->getUserObject());
    ASSERT_NE(am, nullptr);
    Node* box = root->getChildren()[0];
    EXPECT_EQ(am->getAutoPlaySequenceId(), 0);
    // These checks come before any update, so the first keys must have been applied by the load
    // itself.
    EXPECT_EQ(am->getRunningSequenceName(), "Default Timeline");
    EXPECT_EQ(box->getPosition(), Vec2(5, 5));
    EXPECT_EQ(box->getScaleX(), 2);
    EXPECT_EQ(box->getColor(), Color3B(255, 128, 0));
    am->update(1);
    EXPECT_EQ(box->getPosition(), Vec2(15, 5));
    AutoreleasePool::getInstance()->drain();
}

}  // namespace
