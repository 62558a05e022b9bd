// Transitions: the new scene moves in over the given time, input is blocked meanwhile,
// and the end state is the new scene running alone on its stack slot.
#include <gtest/gtest.h>

#include <string>
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;

namespace {
// Steps the director one frame at a time through scene changes wrapped in a transition, and checks
// the scenes half-way and after the end. A replace, push or pop is requested first and takes
// effect in a following drawScene, so frames are counted with care. Each table case pairs a
// transition's create function with the expected positions, and the fixture resets the shared
// director on both sides of it. The push test checks the scene stack instead.
constexpr float kFrame = 1.0f / 60;

struct TransitionCase {
    const char* title;
    TransitionScene* (*make)(float, Scene*);
    Vec2 inAtHalf;    // the new scene's position half-way
    Vec2 outAtHalf;   // the old scene's
};

class TransitionTest : public ::testing::TestWithParam<TransitionCase> {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
};

TEST_P(TransitionTest, ReplaceEndsWithTheNewSceneRunning) {
    const TransitionCase& c = GetParam();
    Director* d = Director::getInstance();
    Scene* a = Scene::create();
    Scene* b = Scene::create();
    // Our own references let both scenes be examined after the director has dropped them.
    a->retain();
    b->retain();
    d->runWithScene(a);
    d->drawScene(kFrame);
    d->replaceScene(c.make(0.2f, b));
    d->drawScene(kFrame);   // the transition takes the stage
    EXPECT_NE(d->getRunningScene(), b);
    EXPECT_FALSE(d->getTouchDispatcher()->isDispatchEvents());
    // The new scene is already active, although the director still names the transition as the
    // running scene.
    EXPECT_TRUE(b->isRunning());
    // Six frames of 1/60 s make 0.1 s, half of the 0.2 s. The frame that brought the transition in
    // does not count; one frame more would move a scene by about 67 units vertically, far beyond
    // the tolerance of 1.
    for (int i = 0; i < 6; ++i) d->drawScene(kFrame);
    EXPECT_NEAR(b->getPositionX(), c.inAtHalf.x, 1);
    EXPECT_NEAR(b->getPositionY(), c.inAtHalf.y, 1);
    EXPECT_NEAR(a->getPositionX(), c.outAtHalf.x, 1);
    EXPECT_NEAR(a->getPositionY(), c.outAtHalf.y, 1);
    for (int i = 0; i < 8; ++i) d->drawScene(kFrame);   // past 0.2 s, plus the hand-over
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_EQ(d->getSceneCount(), 1u);
    EXPECT_TRUE(d->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->getReferenceCount(), 1u);   // only ours: the director let go of it
    d->reset();
    a->release();
    b->release();
}

// The new scene starts a full stage away, so half-way it is off by 400 of 800 in height or 240 of
// 480 in width. With MoveIn the old scene stays put; with SlideIn it leaves by the same distance
// on the opposite side.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionTest,
    ::testing::Values(TransitionCase{"MoveInB", &TransitionMoveInB::create, {0, -400}, {0, 0}},
                      TransitionCase{"MoveInT", &TransitionMoveInT::create, {0, 400}, {0, 0}},
                      TransitionCase{"MoveInL", &TransitionMoveInL::create, {-240, 0}, {0, 0}},
                      TransitionCase{"MoveInR", &TransitionMoveInR::create, {240, 0}, {0, 0}},
                      TransitionCase{"SlideInB", &TransitionSlideInB::create, {0, -400}, {0, 400}},
                      TransitionCase{"SlideInT", &TransitionSlideInT::create, {0, 400}, {0, -400}},
                      TransitionCase{"SlideInL", &TransitionSlideInL::create, {-240, 0}, {240, 0}},
                      TransitionCase{"SlideInR", &TransitionSlideInR::create, {240, 0}, {-240, 0}}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.title); });

TEST(TransitionPush, KeepsTheOldSceneBelow) {
    Director* d = Director::getInstance();
    d->reset();
    Scene* a = Scene::create();
    a->retain();
    d->runWithScene(a);
    d->drawScene(kFrame);
    Scene* b = Scene::create();   // made after the frame's pool drain
    d->pushScene(TransitionMoveInB::create(0.1f, b));
    // About 0.17 s, enough for the 0.1 s transition and its hand-over.
    for (int i = 0; i < 10; ++i) d->drawScene(kFrame);
    EXPECT_EQ(d->getRunningScene(), b);
    // The new scene has taken over the transition's slot, so the stack holds two entries and not
    // three.
    EXPECT_EQ(d->getSceneCount(), 2u);
    EXPECT_FALSE(a->isRunning());
    d->popScene();
    d->drawScene(kFrame);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    d->reset();
    a->release();
}

}  // namespace
