// The run's layer: what a new run holds, the per-frame order (no scroll without a climb,
// none after the game is over), input claiming, the back key, and clean destruction.
#include "ZephyxFixture.h"

#include "config/Task.h"
#include "engine/platform/Input.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace herotest;

namespace {

class GameLayerTest : public HeroTest {
protected:
    GameLayer* startRun() { return startGameScene(); }
};

TEST_F(GameLayerTest, ANewRunHoldsTheHeroAtItsStartAndTheThreeTasks) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    Zephyx* z = layer->getZephyx();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->getParent(), layer);
    EXPECT_EQ(z->getZOrder(), 3);
    EXPECT_EQ(z->getPosition(), engine::Vec2(240, 200));
    EXPECT_EQ(z->getGameLayer(), layer);
    TaskManager* tasks = TaskManager::getInstance();
    ASSERT_EQ(tasks->getTaskNum(), 3);
    EXPECT_EQ(tasks->getTaskByid(1)->getTaskName(), "CollGoldVoltra");
    EXPECT_EQ(tasks->getTaskByid(3)->getTaskName(), "CollCoins");
    EXPECT_EQ(layer->getCurLevel(), 1);
}

TEST_F(GameLayerTest, TheWorldScrollsOnlyWhileTheHeroClimbsAndNotAfterTheEnd) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    runFrames(170);   // waiting: no climb
    EXPECT_EQ(layer->getScrollFrames(), 0u);
    runFrames(60);    // the launch
    EXPECT_GE(layer->getScrollFrames(), 45u);
    EXPECT_GT(layer->getScrolledDistance(), 100);
    // The scroll is the hero's climb: his node went down by what his jump node went up.
    Zephyx* z = layer->getZephyx();
    z->setZephyxStateType(kZephyxStateGameOver);
    unsigned long before = layer->getScrollFrames();
    runFrames(30);
    EXPECT_EQ(layer->getScrollFrames(), before);
}

TEST_F(GameLayerTest, ClaimsEveryTouchAndSteersWithIt) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<engine::Touch> t(new engine::Touch(1, engine::Vec2(440, 400)));
    t->release();
    EXPECT_TRUE(layer->onTouchBegan(t.get()));
    EXPECT_FLOAT_EQ(layer->getZephyx()->getZephyxSpeedX(), 200);
    engine::Acceleration a;
    a.x = -0.5;
    layer->didAccelerate(a);
    EXPECT_NEAR(layer->getZephyx()->getZephyxSpeedX(), -707, 0.5);
}

TEST_F(GameLayerTest, BackKeyPushesAPauseScreenTaggedTwo) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    layer->keyBackClicked();
    engine::Director::getInstance()->drawScene(0);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getTag(), 2);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
}

TEST_F(GameLayerTest, EndingTheRunRemovesItsTasksAndFreesTheHero) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<Zephyx> hero(layer->getZephyx());
    runFrames(10);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    runFrames(2);
    EXPECT_EQ(TaskManager::getInstance()->getTaskNum(), 0);
    EXPECT_EQ(hero->getReferenceCount(), 1u);   // only ours is left
    EXPECT_EQ(hero->getGameLayer(), nullptr);
}

}  // namespace
