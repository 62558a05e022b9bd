// World objects: the collision box, the layout position taken once, coin attraction and
// the follow motion's path.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Director.h"
#include "objects/CoinFollowAction.h"
#include "objects/GameObj.h"

using namespace engine;

namespace {

// The empty reaction keeps these tests on the behaviour the base classes bring, with no effect of
// a contact mixed in.
class TestItem : public ItemObject {
public:
    static TestItem* create(GameObjectType type) {
        // The object comes back autoreleased, so a test that needs it beyond the next pool drain
        // holds it in a RefPtr.
        TestItem* t = new TestItem();
        t->init();
        t->setGameObjectType(type);
        t->autorelease();
        return t;
    }
    void handleCollisionWith(GameObject*, void*) override {}
};

// With the parent at (100, 50) and the item scaled by 2, the child's (5, 5) lands at 100 + 2*5 =
// 110 and 50 + 2*5 = 60. The size stays 20 by 10 instead of doubling to 40 by 20.
TEST(GameObject, BoxOriginFollowsTheWorldButItsSizeIsTheChildsOwn) {
    RefPtr<TestItem> item(TestItem::create(kGameObjectCoin));
    Node* body = Node::create();
    body->setContentSize(Size(20, 10));
    body->setPosition(5, 5);
    item->addChild(body, 0, GameObject::kCollisionChildTag);
    RefPtr<Node> parent(Node::create());
    parent->setPosition(100, 50);
    parent->addChild(item.get());
    item->setScale(2);
    Rect box = item->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 110);
    EXPECT_FLOAT_EQ(box.origin.y, 60);
    EXPECT_FLOAT_EQ(box.size.width, 20);
    EXPECT_FLOAT_EQ(box.size.height, 10);
}

TEST(GameObject, ResetShowsTheObjectAgain) {
    RefPtr<TestItem> item(TestItem::create(kGameObjectDesk));
    item->setVisible(false);
    item->reset();
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->getRealPos(), item->getPosition());
}

TEST(ItemObject, KeepsThePositionOfItsFirstEntry) {
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // The frame gets the scene running, so that the addChild below counts as an entry and sets the
    // flag at once.
    Director::getInstance()->drawScene(0);
    RefPtr<TestItem> item(TestItem::create(kGameObjectCoin));
    item->setPosition(30, 40);
    EXPECT_FALSE(item->getInitPosSeted());
    scene->addChild(item.get());
    EXPECT_TRUE(item->getInitPosSeted());
    // The item leaves and comes back at (70, 80). Its second entry must not overwrite the (30, 40)
    // taken at the first.
    item->removeFromParent(false);
    item->setPosition(70, 80);
    scene->addChild(item.get());
    EXPECT_EQ(item->getInitPos(), Vec2(30, 40));
    Director::getInstance()->reset();
}

TEST(ItemObject, OnlyCoinsFollowAndOnlyTheHero) {
    RefPtr<TestItem> coin(TestItem::create(kGameObjectCoin));
    RefPtr<TestItem> desk(TestItem::create(kGameObjectDesk));
    desk->handleEsort(coin.get(), nullptr);
    coin->handleEsort(desk.get(), nullptr);   // not the hero
    coin->handleEsort(nullptr, nullptr);
    EXPECT_EQ(coin->numberOfRunningActions(), 0u);
    EXPECT_EQ(desk->numberOfRunningActions(), 0u);
    // Refused calls leave the coin ready, so the hero can still attract it later.
    EXPECT_TRUE(coin->isCanBeEsort());
}

TEST(CoinFollowAction, EachStepClosesPartOfTheGapInWorldSpace) {
    RefPtr<Node> world(Node::create());
    Node* segment = Node::create();
    // The offset of -20 and the coin's local 20 cancel out to world (0, 0). A step that mixed
    // local and world coordinates would be 20 off in y.
    segment->setPosition(0, -20);   // the coin's parent has scrolled
    world->addChild(segment);
    Node* coin = Node::create();
    coin->setPosition(0, 20);       // world (0, 0)
    segment->addChild(coin);
    Node* target = Node::create();
    target->setPosition(100, 60);   // aimed 40 higher: (100, 100)
    world->addChild(target);
    RefPtr<CoinFollowAction> a(CoinFollowAction::create(1.5f, target));
    a->startWithTarget(coin);
    // The first step covers half of the gap of 100. The second covers 12.5 of the remaining 50, so
    // an update at 1.0 does not land on the target.
    struct Step {
        float t, worldX, worldY;
    } steps[] = {{0.5f, 50, 50}, {1.0f, 62.5f, 62.5f}};
    for (const Step& s : steps) {
        a->update(s.t);
        Vec2 w = segment->convertToWorldSpace(coin->getPosition());
        EXPECT_NEAR(w.x, s.worldX, 1e-3) << s.t;
        EXPECT_NEAR(w.y, s.worldY, 1e-3) << s.t;
    }
    RefPtr<CoinFollowAction> copy(a->clone());
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.5f);
}

}  // namespace
