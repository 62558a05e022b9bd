// The walk over a segment's items and the per-frame passes: which items are visited, the
// box test, the hero's states that stop collisions, the attraction radius, and the
// visibility rules at the start and the end of a pass.
#include "WorldFixture.h"

#include "engine/base/String.h"

using namespace worldtest;

namespace {

// Places probes around the hero and checks which of them the layer's passes touch. A test starts a
// run first, because the helpers take the hero and the layer from it, then hangs probes under a
// segment and runs a pass. Collision and attraction go through the layer's own calls, while the
// visibility passes are handed to the walk as callbacks on one segment. Results are read from the
// probe: its counters, visibility, spent flag and position. Table tests build a new segment and
// probe for each case, so counts do not carry over.
class WorldTraversalTest : public WorldTest {
protected:
    // An empty segment in the world, holding the hero's height.
    ForeGroupLayer* heroSegment() {
        ForeGroupLayer* s = ForeGroupLayer::create();
        s->setContentSize(engine::Size(480, 2000));
        // The origin goes 1000 below the hero and the segment is 2000 high, so he stands at its
        // middle. A segment that does not span his height is not walked for collisions.
        const float heroY = layer_->convertToNodeSpace(hero()->getZephyxWorldPos()).y;
        s->setPosition(0, heroY - 1000);
        layer_->addChild(s, 2);
        layer_->getForegrounds()->addObject(s);
        return s;
    }
    Zephyx* hero() const { return layer_->getZephyx(); }
    // A probe placed at a world offset from the hero's world position.
    ProbeItem* probeAt(engine::Node* parent, engine::Vec2 offset, bool withBody = true) {
        ProbeItem* p = ProbeItem::create(withBody);
        parent->addChild(p);
        // The world point is converted into the parent's own space, so the probe lands on the same
        // spot whether it hangs on a segment, a plain node or another probe.
        p->setPosition(parent->convertToNodeSpace(hero()->getZephyxWorldPos() + offset));
        return p;
    }
    void visit(engine::Node* node, GameLayer::ItemCallback cb) { layer_->traversalSubItems(node, cb, node); }
};

// All three probes sit on the hero, so position cannot explain a miss. The inner one stays at 0
// because the walk does not go below an item, though it does go below a plain node.
TEST_F(WorldTraversalTest, TheWalkVisitsItemsUnderPlainNodesButNotItemsInsideItems) {
    ASSERT_NE(startRun(), nullptr);
    ForeGroupLayer* s = heroSegment();
    ProbeItem* direct = probeAt(s, {0, 0});
    engine::Node* group = engine::Node::create();
    s->addChild(group);
    ProbeItem* nested = probeAt(group, {0, 0});
    ProbeItem* inner = probeAt(direct, {0, 0});
    hero()->setZephyxStateType(kZephyxStateRasing);
    layer_->procPlayerItemCollision();
    EXPECT_EQ(direct->hits, 1);
    EXPECT_EQ(nested->hits, 1);
    EXPECT_EQ(inner->hits, 0);
    EXPECT_EQ(direct->lastSegment, s);
}

TEST_F(WorldTraversalTest, BoxesThatTouchAlongAnEdgeCollide) {
    ASSERT_NE(startRun(), nullptr);
    hero()->setZephyxStateType(kZephyxStateRasing);
    const engine::Rect box = hero()->getBoundingBox();
    ASSERT_GT(box.size.width, 0);
    // The probe's 40 x 40 body is centred on it: distances between box edges.
    struct Case { float gapX, gapY; bool hit; };
    const Case cases[] = {{0, -10, true}, {-5, -5, true}, {0.5f, -10, false}, {-10, 0, true}, {-10, 0.5f, false}};
    for (const Case& c : cases) {
        ForeGroupLayer* s = heroSegment();
        // Gaps run from the box's right and top edges to the probe's near edges, and 20 is half
        // the body. With gapX 0 the edges coincide and count as a hit; with 0.5 the probe starts
        // half a unit to the right and misses. In the edge cases the other axis overlaps by 10, so
        // a single axis decides.
        const engine::Vec2 centre(box.origin.x + box.size.width + c.gapX + 20, box.origin.y + box.size.height + c.gapY + 20);
        ProbeItem* p = probeAt(s, centre - hero()->getZephyxWorldPos());
        layer_->procPlayerItemCollision();
        EXPECT_EQ(p->hits > 0, c.hit) << c.gapX << ", " << c.gapY;
        deactivate(s);
    }
}

TEST_F(WorldTraversalTest, NoHandlerRunsWhileTheHeroIsDeadOrWaiting) {
    ASSERT_NE(startRun(), nullptr);
    struct Case { ZephyxStateType state; int hits; };
    // Game over still lets handlers run, unlike death and waiting, so the two end states must not
    // be treated alike here.
    const Case cases[] = {{kZephyxStateWaiting, 0}, {kZephyxStateDeath, 0}, {kZephyxStateRasing, 1},
                          {kZephyxStateFalling, 1}, {kZephyxStateGameOver, 1}};
    for (const Case& c : cases) {
        ForeGroupLayer* s = heroSegment();
        ProbeItem* p = probeAt(s, {0, 0});
        hero()->setZephyxStateType(c.state);
        layer_->procPlayerItemCollision();
        EXPECT_EQ(p->hits, c.hits) << "state " << c.state;
        if (c.hits) { EXPECT_EQ(hero()->getCollsionState(), c.state); }
        deactivate(s);
    }
}

TEST_F(WorldTraversalTest, HiddenItemsAndItemsWithoutACollisionChildAreSkipped) {
    ASSERT_NE(startRun(), nullptr);
    hero()->setZephyxStateType(kZephyxStateRasing);
    ForeGroupLayer* s = heroSegment();
    ProbeItem* hidden = probeAt(s, {0, 0});
    hidden->setVisible(false);
    ProbeItem* bodiless = probeAt(s, {0, 0}, false);
    // The log is emptied just before the pass, so the messages found below come from this walk and
    // not from starting the run.
    herotest::clearLog();
    layer_->procPlayerItemCollision();
    EXPECT_EQ(hidden->hits, 0);
    EXPECT_EQ(bodiless->hits, 0);
    EXPECT_TRUE(herotest::logged("has no collision child"));
    EXPECT_TRUE(herotest::logged("0x"));   // the item is named by its address
}

TEST_F(WorldTraversalTest, OnlySegmentsAtTheHerosHeightAreWalked) {
    ASSERT_NE(startRun(), nullptr);
    hero()->setZephyxStateType(kZephyxStateRasing);
    ForeGroupLayer* s = heroSegment();
    ProbeItem* p = probeAt(s, {0, 0});
    // The hero was 1000 above the segment's origin, so a shift of 1001 puts the lower edge 1 above
    // him. The probe is then put back on him, which leaves the segment's height as the one reason
    // for no hit.
    s->setPositionY(s->getPositionY() + 1001);   // the hero is now just below the segment
    p->setPosition(s->convertToNodeSpace(hero()->getZephyxWorldPos()));
    layer_->procPlayerItemCollision();
    EXPECT_EQ(p->hits, 0);
}

TEST_F(WorldTraversalTest, CoinsAreDrawnOnlyStrictlyWithinTheRadius) {
    ASSERT_NE(startRun(), nullptr);
    hero()->setBuff(1, "esortDist", engine::String::create("200"));
    ASSERT_TRUE(layer_->isNeedProcEortItem());
    struct Case { engine::Vec2 offset; int esorts; };
    // The distance is a true radius, not a test per axis: (120, 160) is exactly 200 away and
    // stays, while (119, 160) is about 199.4 away and is drawn.
    const Case cases[] = {{{199, 0}, 1}, {{200, 0}, 0}, {{0, -200}, 0}, {{120, 160}, 0}, {{119, 160}, 1}};
    for (const Case& c : cases) {
        ForeGroupLayer* s = heroSegment();
        ProbeItem* p = probeAt(s, c.offset);
        layer_->procItemEsort();
        EXPECT_EQ(p->esorts, c.esorts) << c.offset.x << ", " << c.offset.y;
        deactivate(s);
    }
}

TEST_F(WorldTraversalTest, ItemsOneToTwoScreensAboveTheHeroStartANewPass) {
    ASSERT_NE(startRun(), nullptr);
    struct Case { float above; bool reset; };
    // Both ends of the range count: 800 and 1600 above the hero reset the probe, 799 and 1601 do
    // not. A probe below him, at -50, stays spent.
    const Case cases[] = {{799, false}, {800, true}, {1200, true}, {1600, true}, {1601, false}, {-50, false}};
    for (const Case& c : cases) {
        ForeGroupLayer* s = heroSegment();
        ProbeItem* p = probeAt(s, {30, c.above});
        const engine::Vec2 layout = p->getPosition();
        p->setInitPos(layout);
        p->setInitPosSeted(true);
        // Spent and drawn sideways in the last pass (the distance is measured from here).
        p->setPosition(layout + engine::Vec2(7, 0));
        p->setVisible(false);
        p->setAlreadyCollised(true);
        visit(s, &GameLayer::setSubItemsVisible);
        EXPECT_EQ(p->isVisible(), c.reset) << c.above;
        EXPECT_EQ(!p->getAlreadyCollised(), c.reset) << c.above;
        EXPECT_EQ(p->getPosition() == layout, c.reset) << c.above;
        deactivate(s);
    }
}

TEST_F(WorldTraversalTest, ItemsFarBelowTheLayerAreHiddenWhateverTheirX) {
    ASSERT_NE(startRun(), nullptr);
    struct Case { float y, x; bool visible; };
    const Case cases[] = {{-300, 240, true}, {-301, 240, false}, {-301, -5000, false}, {-299, 9000, true}};
    for (const Case& c : cases) {
        ForeGroupLayer* s = ForeGroupLayer::create();
        layer_->addChild(s);
        s->setPosition(0, -1000);
        ProbeItem* p = ProbeItem::create();
        s->addChild(p);
        // The segment lies at -1000, so adding 1000 makes c.y the height in the layer: -301
        // becomes 699 in the segment. The limit itself, -300, is still shown.
        p->setPosition(c.x, c.y + 1000);
        visit(s, &GameLayer::setSubItemsUnvisible);
        EXPECT_EQ(p->isVisible(), c.visible) << c.y << ", " << c.x;
        layer_->removeChild(s);
    }
}

TEST_F(WorldTraversalTest, NewSegmentsShowOnlyTheirItemsWithinTwoScreens) {
    ASSERT_NE(startRun(), nullptr);
    struct Case { float y; bool visible; };
    const Case cases[] = {{0, true}, {1600, true}, {-1, false}, {1601, false}};
    for (const Case& c : cases) {
        ForeGroupLayer* s = ForeGroupLayer::create();
        layer_->addChild(s);
        ProbeItem* p = ProbeItem::create();
        s->addChild(p);
        p->setPosition(100, c.y);
        // The probe starts with the opposite of the expected visibility, so a pass that left it
        // alone would fail in both directions.
        p->setVisible(!c.visible);
        visit(s, &GameLayer::initSubItems);
        EXPECT_EQ(p->isVisible(), c.visible) << c.y;
        layer_->removeChild(s);
    }
}

}  // namespace
