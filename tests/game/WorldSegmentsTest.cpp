// The foreground segments of a run: the level table, the start of a run, the choice and
// stacking of the next segment, when a segment is added and when one is removed.
#include "WorldFixture.h"

#include <set>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/WeakNodeRef.h"
#include "world/SegmentStash.h"

using namespace worldtest;

namespace {

class WorldSegmentsTest : public WorldTest {};

TEST_F(WorldSegmentsTest, SegmentFileTableReusesRowsAndFiles) {
    struct Case { int level, index; const char* file; };
    const Case cases[] = {
        {1, 0, "ForeGroupLayer_001_001.ccbi"}, {5, 4, "ForeGroupLayer_005_005.ccbi"},
        {6, 1, "ForeGroupLayer_006_003.ccbi"}, {6, 3, "ForeGroupLayer_005_004.ccbi"},
        {7, 3, "ForeGroupLayer_004_004.ccbi"}, {8, 1, "ForeGroupLayer_008_003.ccbi"},
        {10, 4, "ForeGroupLayer_010_005.ccbi"}, {11, 0, "ForeGroupLayer_001_001.ccbi"},
        {25, 4, "ForeGroupLayer_005_005.ccbi"}, {30, 2, "ForeGroupLayer_010_003.ccbi"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GameLayer::foregroundFileName(c.level, c.index), c.file) << c.level << "/" << c.index;
        EXPECT_EQ(GameLayer::cacheRowOfLevel(c.level), c.level - 1);
    }
    EXPECT_EQ(GameLayer::foregroundFileName(1, 5), nullptr);
}

TEST_F(WorldSegmentsTest, LevelsOutsideTheTableAreClampedAndLogged) {
    struct Case { int level, played; bool logged; };
    const Case cases[] = {{1, 1, false}, {30, 30, false}, {0, 1, true}, {-4, 1, true}, {31, 30, true}, {1000, 30, true}};
    for (const Case& c : cases) {
        herotest::clearLog();
        EXPECT_EQ(GameLayer::clampLevel(c.level), c.played) << c.level;
        EXPECT_EQ(herotest::logged("out of 1..30"), c.logged) << c.level;
    }
}

TEST_F(WorldSegmentsTest, ASaveWithABadLevelStartsAPlayableRun) {
    GameLayer* layer = startRun(57);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurLevel(), 30);
    EXPECT_EQ(activeCount(), 2u);
    EXPECT_NE(layer->getCachedForeground(30, 0), nullptr);
}

TEST_F(WorldSegmentsTest, ARunStartsWithSegmentsZeroAndOneStackedFiftyToOneFiftyApart) {
    for (int level : {1, 6, 15}) {
        GameLayer* layer = startRun(level);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(activeCount(), 2u);
        EXPECT_EQ(active(0), layer->getCachedForeground(level, 0));
        EXPECT_EQ(active(1), layer->getCachedForeground(level, 1));
        EXPECT_EQ(active(0)->getZOrder(), 2);
        EXPECT_EQ(active(1)->getZOrder(), 1);
        EXPECT_FLOAT_EQ(active(0)->getPositionY(), 450);
        const float gap = lowestItemY(active(1)) - highestItemY(active(0));
        EXPECT_GE(gap, 50 - 0.01f) << level;
        EXPECT_LT(gap, 150) << level;
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(layer->getCachedForeground(level, i), nullptr);
            EXPECT_EQ(layer->getCachedForeground(level, i)->getLevel(), level);
        }
    }
}

// The home screen builds the next run's segments ahead; the run takes exactly those, and
// never segments built for another level or from another art set.
TEST_F(WorldSegmentsTest, ARunTakesTheSegmentsBuiltAheadForItsLevelAndArtSetOnly) {
    struct Case { const char* what; int builtFor, played; bool otherArtSet, taken; };
    const Case cases[] = {{"same level", 3, 3, false, true},
                          {"another level", 2, 3, false, false},
                          {"another art set", 3, 3, true, false}};
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const Case& c : cases) {
        SegmentStash::clear();
        const std::vector<std::string> paths = files->getSearchPaths();
        if (c.otherArtSet) {
            std::vector<std::string> other = paths;
            other.insert(other.begin(), "ipadhd/");
            files->setSearchPaths(other);
        }
        std::vector<ForeGroupLayer*> built;
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) built.push_back(SegmentStash::build(c.builtFor, i));
        ASSERT_EQ(SegmentStash::count(), 5) << c.what;
        ASSERT_EQ(SegmentStash::build(c.builtFor, 0), built[0]) << "a segment is built once";
        files->setSearchPaths(paths);

        GameLayer* layer = startRun(c.played);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(SegmentStash::count(), c.taken ? 0 : 5) << c.what;
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) {
            ForeGroupLayer* cached = layer->getCachedForeground(c.played, i);
            ASSERT_NE(cached, nullptr) << c.what;
            EXPECT_EQ(cached == built[i], c.taken) << c.what << " " << i;
            EXPECT_EQ(cached->getLevel(), c.played);
        }
        EXPECT_EQ(activeCount(), 2u) << c.what;
        EXPECT_EQ(active(0), layer->getCachedForeground(c.played, 0));
    }
    SegmentStash::clear();
    EXPECT_EQ(SegmentStash::count(), 0);
}

// A segment let go off the stage goes with everything in it: an item whose timeline or
// action still runs (a keyboard's looping timeline) was kept by the action manager, with
// its pictures, one keyboard every few runs for as long as the game ran.
TEST_F(WorldSegmentsTest, ARetiredSegmentGoesWithItemsWhoseActionsStillRun) {
    struct Case { const char* what; bool fromStash; };
    for (const Case& c : {Case{"stash", true}, Case{"run's cache", false}}) {
        engine::WeakNodeRef segment, item;
        {
            engine::RefPtr<ForeGroupLayer> s;
            GameLayer* layer = nullptr;
            if (c.fromStash) {
                SegmentStash::clear();
                s = SegmentStash::build(2, 0);
            } else {
                layer = startRun(1);
                ASSERT_NE(layer, nullptr);
                s = layer->getCachedForeground(1, 4);   // not on the stage yet
            }
            ASSERT_NE(s.get(), nullptr) << c.what;
            ASSERT_EQ(s->getParent(), nullptr) << c.what;
            std::vector<ItemObject*> found;
            items(s.get(), &found);
            ASSERT_FALSE(found.empty()) << c.what;
            ItemObject* deep = found.back();
            deep->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
            segment.reset(s.get());
            item.reset(deep);
            if (c.fromStash) {
                SegmentStash::clear();
            } else {
                engine::Director::getInstance()->replaceScene(engine::Scene::create());   // the run ends
                runFrames(3);
            }
        }
        engine::AutoreleasePool::getInstance()->drain();
        EXPECT_TRUE(segment.expired()) << c.what;
        EXPECT_TRUE(item.expired()) << c.what;
    }
}

TEST_F(WorldSegmentsTest, ATwiceListedFileGivesTwoSeparateSegments) {
    GameLayer* layer = startRun(6);
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getCachedForeground(6, 1), layer->getCachedForeground(6, 2));
}

TEST_F(WorldSegmentsTest, NextSegmentsComeInOrderStackedHundredToOneFiftyAbove) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    for (int expected : {2, 3, 4}) {
        ForeGroupLayer* below = active(activeCount() - 1);
        const float high = highestItemY(below);
        layer->loadNextForeground();
        ForeGroupLayer* added = active(activeCount() - 1);
        EXPECT_EQ(indexOf(added), expected);
        EXPECT_EQ(added->getZOrder(), 2);
        EXPECT_EQ(added->getParent(), layer);
        const float gap = lowestItemY(added) - high;
        EXPECT_GE(gap, 100 - 0.01f);
        EXPECT_LT(gap, 150);
    }
    // All five are on: nothing more is added.
    herotest::clearLog();
    layer->loadNextForeground();
    EXPECT_EQ(activeCount(), 5u);
    EXPECT_TRUE(herotest::logged("wrong! foreground is fullcache."));
}

TEST_F(WorldSegmentsTest, AfterIndexFourComesIndexZero) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    layer->loadNextForeground();
    layer->loadNextForeground();
    layer->loadNextForeground();   // 0..4 active
    for (int i = 0; i < 4; ++i) deactivate(active(0));
    ASSERT_EQ(activeCount(), 1u);
    ASSERT_EQ(indexOf(active(0)), 4);
    layer->loadNextForeground();
    EXPECT_EQ(indexOf(active(1)), 0);
}

TEST_F(WorldSegmentsTest, AnActiveSegmentIsNeverAddedASecondTime) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    layer->loadNextForeground();
    layer->loadNextForeground();
    layer->loadNextForeground();   // 0, 1, 2, 3, 4
    // Leave 0 and 4 on (in that order, as short segments would be), so 4 is the highest.
    deactivate(active(1));
    deactivate(active(1));
    deactivate(active(1));
    ASSERT_EQ(indexOf(active(0)), 0);
    ASSERT_EQ(indexOf(active(1)), 4);
    layer->loadNextForeground();
    ASSERT_EQ(activeCount(), 3u);
    EXPECT_EQ(indexOf(active(2)), 1);   // 0 is taken, the next free one comes
    std::set<ForeGroupLayer*> seen;
    for (size_t i = 0; i < activeCount(); ++i) EXPECT_TRUE(seen.insert(active(i)).second);
}

TEST_F(WorldSegmentsTest, ASegmentIsAddedWhenTheTopOneRunsShort) {
    // a = the top segment's top above the window's top edge.
    struct Case { float a; bool adds; };
    const Case cases[] = {{0, false}, {0.5f, true}, {399, true}, {400, false}, {1000, false}, {-1, true}, {-900, true}};
    for (const Case& c : cases) {
        GameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        ForeGroupLayer* top = active(1);
        top->setPositionY(800 + c.a - top->getContentSize().height);
        layer->checkAddForeground();
        EXPECT_EQ(activeCount(), c.adds ? 3u : 2u) << "a = " << c.a;
    }
}

TEST_F(WorldSegmentsTest, ASingleActiveSegmentAlwaysBringsTheNext) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    deactivate(active(0));
    active(0)->setPositionY(5000);   // far above the window
    layer->checkAddForeground();
    EXPECT_EQ(activeCount(), 2u);
}

TEST_F(WorldSegmentsTest, ASegmentLeavesOnlyAWindowHeightBelowTheScreenOnePerFrame) {
    struct Case { float belowTop; bool removed; };   // how far the top is under the bottom edge
    const Case cases[] = {{799, false}, {800, true}, {2000, true}};
    for (const Case& c : cases) {
        GameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        ForeGroupLayer* first = active(0);
        ForeGroupLayer* second = active(1);
        first->setPositionY(-c.belowTop - first->getContentSize().height);
        second->setPositionY(-5000);   // also far gone, but only one goes per frame
        layer->hideInvalidForeground();
        EXPECT_EQ(activeCount(), c.removed ? 1u : 2u) << c.belowTop;
        EXPECT_EQ(first->getParent() == nullptr, c.removed);
        // Kept in the cache for its next pass, its actions not cleaned up.
        EXPECT_EQ(layer->getCachedForeground(1, 0), first);
    }
}

TEST_F(WorldSegmentsTest, NothingIsAddedWhileTheNewLevelIsNotLoaded) {
    GameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    // The fourth picture (first of level 2) across the top edge raises the level.
    engine::Node* picture = static_cast<engine::Node*>(layer->getBackgrounds()->objectAtIndex(1));
    picture->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(3)));
    picture->setPositionY(500);
    static_cast<engine::Node*>(layer->getBackgrounds()->objectAtIndex(0))->setPositionY(-5000);
    layer->checkLevelUp();
    ASSERT_EQ(layer->getCurLevel(), 2);
    deactivate(active(0));
    layer->checkAddForeground();
    EXPECT_EQ(activeCount(), 1u);
    // Once loaded, the first segment of the new level is its index 1.
    layer->loadLevelForegrounds(2);
    layer->checkAddForeground();
    ASSERT_EQ(activeCount(), 2u);
    EXPECT_EQ(active(1), layer->getCachedForeground(2, 1));
    // The previous level's row goes once the new level's first segment has scrolled away.
    ASSERT_NE(layer->getCachedForeground(1, 0), nullptr);
    deactivate(active(0));
    active(0)->setPositionY(-9000);
    layer->hideInvalidForeground();
    EXPECT_EQ(layer->getCachedForeground(1, 0), nullptr);
    EXPECT_EQ(layer->getCachedForeground(1, 4), nullptr);
    EXPECT_NE(layer->getCachedForeground(2, 1), nullptr);
}

}  // namespace
