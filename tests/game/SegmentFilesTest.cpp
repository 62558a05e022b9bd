// The shipped segment files and the segment class: every file of the level table reads as a
// ForeGroupLayer about 2000 points tall whose items all have a collision child, coins carry
// their type, obstacles carry the timelines their reactions run; and a segment keeps its
// timelines across its exits from the stage.
#include "WorldFixture.h"

#include <set>

#include "engine/base/AutoreleasePool.h"
#include "engine/sceneio/AnimationManager.h"
#include "world/ForeGroupLayerLoader.h"
#include "world/items/CoinNode.h"
#include "world/items/ObstacleKeyboard.h"
#include "world/items/ObstacleScreen.h"
#include "world/items/ObstacleSpringbed.h"

using namespace worldtest;

namespace {

class SegmentFilesTest : public WorldTest {};

engine::AnimationManager* managerOf(engine::Node* n) { return dynamic_cast<engine::AnimationManager*>(n->getUserObject()); }

TEST_F(SegmentFilesTest, EveryLevelFileIsAClimbableSegment) {
    std::set<std::string> files;
    for (int level = 1; level <= 10; ++level)
        for (int i = 0; i < 5; ++i) files.insert(GameLayer::foregroundFileName(level, i));
    EXPECT_EQ(files.size(), 45u);
    for (const std::string& file : files) {
        engine::RefPtr<ForeGroupLayer> s = ForeGroupLayerLoader::load(file);
        ASSERT_TRUE(s) << file;
        EXPECT_NEAR(s->getContentSize().height, 2000, 200) << file;
        std::vector<ItemObject*> all;
        items(s, &all);
        EXPECT_GE(all.size(), 8u) << file;
        for (ItemObject* item : all) {
            EXPECT_NE(item->getChildByTag(GameObject::kCollisionChildTag), nullptr) << file << " " << item->getName();
            if (auto* coin = dynamic_cast<CoinNode*>(item)) {
                EXPECT_GE(coin->getCoinType(), 1) << file;
                EXPECT_LE(coin->getCoinType(), 4) << file;
            }
            engine::AnimationManager* m = managerOf(item);
            if (dynamic_cast<ObstacleScreen*>(item) || dynamic_cast<ObstacleKeyboard*>(item)) {
                ASSERT_NE(m, nullptr) << file;
                EXPECT_TRUE(m->hasSequenceNamed("disappear")) << file;
                EXPECT_TRUE(m->hasSequenceNamed("Default Timeline")) << file;
            }
            if (dynamic_cast<ObstacleSpringbed*>(item)) {
                ASSERT_NE(m, nullptr) << file;
                EXPECT_TRUE(m->hasSequenceNamed("springbed")) << file;
            }
        }
        engine::AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(SegmentFilesTest, AFileThatIsNotASegmentGivesNothing) {
    herotest::clearLog();
    EXPECT_EQ(ForeGroupLayerLoader::load("ui-pause.ccbi"), nullptr);   // its root is another class
    EXPECT_EQ(ForeGroupLayerLoader::load("ForeGroupLayer_099_001.ccbi"), nullptr);
    EXPECT_TRUE(herotest::logged("ForeGroupLayer_099_001"));
}

TEST_F(SegmentFilesTest, ASegmentKeepsItsTimelinesWhileOffTheStage) {
    ASSERT_NE(startRun(), nullptr);
    ForeGroupLayer* s = active(0);
    engine::AnimationManager* manager = managerOf(s);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(s->getAnimationManager(), manager);
    const unsigned refs = manager->getReferenceCount();
    deactivate(s);                         // leaves the stage: detached from the user object
    EXPECT_EQ(s->getUserObject(), nullptr);
    EXPECT_EQ(s->getAnimationManager(), manager);
    EXPECT_GE(manager->getReferenceCount(), 1u);
    manager->runAnimationsForSequenceNamed("none");   // still a live object to talk to
    layer_->addChild(s);                   // back on the stage: attached again
    EXPECT_EQ(s->getUserObject(), manager);
    EXPECT_EQ(manager->getReferenceCount(), refs);
}

TEST_F(SegmentFilesTest, SparklesPlayOnceAndLeave) {
    ASSERT_NE(startRun(), nullptr);
    ForeGroupLayer* s = active(0);
    ProbeItem* a = ProbeItem::create();
    ProbeItem* b = ProbeItem::create();
    s->addChild(a);
    s->addChild(b);
    a->setPosition(100, 300);
    b->setPosition(200, 300);
    const size_t before = s->getChildrenCount();
    s->addItemDisappearSprite(a);
    s->addRedDisappearSprite(b);
    EXPECT_EQ(s->getChildrenCount(), before);   // drawn inside the two batches
    size_t sparkles = 0;
    for (engine::Node* c : s->getChildren())
        if (std::string(c->getClassName()) == "SpriteBatchNode") sparkles += c->getChildrenCount();
    EXPECT_EQ(sparkles, 2u);
    runFrames(25);   // 0.3 s and a little more
    sparkles = 0;
    for (engine::Node* c : s->getChildren())
        if (std::string(c->getClassName()) == "SpriteBatchNode") sparkles += c->getChildrenCount();
    EXPECT_EQ(sparkles, 0u);
}

}  // namespace
