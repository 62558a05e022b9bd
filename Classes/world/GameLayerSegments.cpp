// The foreground segments of the run: the per-level cache, the stacking of each new
// segment on the last, the choice of the next one, the preview of coming items, and the
// removal of segments that have fallen far below the screen.
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layout/RunView.h"
#include "hero/Zephyx.h"
#include "layout/LayoutAdaptator.h"
#include "world/ForeGroupLayer.h"
#include "world/ForeGroupLayerLoader.h"
#include "world/GameLayer.h"
#include "world/SegmentStash.h"

using namespace engine;

// The segment-measure accumulators of the stacking walks.
float highY = 0;
// stackForeground sets both back to these start values before it measures, then reads them after
// the walks. getHightY and getLowY write to them from GameLayerTraversal.cpp through extern
// declarations, so names and types must stay the same in both places.
float lowY = 10000000;

namespace {
constexpr int kFileRows = 10;   // levels 11..30 reuse the files of 1..10

// The row is the level less one, modulo ten, and the column is the segment index. Rows 6 to 8 name
// the same file at indices 1 and 2, and rows 6 and 7 take index 3 from levels 5 and 4, so a
// segment is identified by its level and index and not by its file name.
const char* const kSegmentFiles[kFileRows][GameLayer::kSegmentsPerLevel] = {
    {"ForeGroupLayer_001_001.ccbi", "ForeGroupLayer_001_002.ccbi", "ForeGroupLayer_001_003.ccbi",
     "ForeGroupLayer_001_004.ccbi", "ForeGroupLayer_001_005.ccbi"},
    {"ForeGroupLayer_002_001.ccbi", "ForeGroupLayer_002_002.ccbi", "ForeGroupLayer_002_003.ccbi",
     "ForeGroupLayer_002_004.ccbi", "ForeGroupLayer_002_005.ccbi"},
    {"ForeGroupLayer_003_001.ccbi", "ForeGroupLayer_003_002.ccbi", "ForeGroupLayer_003_003.ccbi",
     "ForeGroupLayer_003_004.ccbi", "ForeGroupLayer_003_005.ccbi"},
    {"ForeGroupLayer_004_001.ccbi", "ForeGroupLayer_004_002.ccbi", "ForeGroupLayer_004_003.ccbi",
     "ForeGroupLayer_004_004.ccbi", "ForeGroupLayer_004_005.ccbi"},
    {"ForeGroupLayer_005_001.ccbi", "ForeGroupLayer_005_002.ccbi", "ForeGroupLayer_005_003.ccbi",
     "ForeGroupLayer_005_004.ccbi", "ForeGroupLayer_005_005.ccbi"},
    {"ForeGroupLayer_006_001.ccbi", "ForeGroupLayer_006_003.ccbi", "ForeGroupLayer_006_003.ccbi",
     "ForeGroupLayer_005_004.ccbi", "ForeGroupLayer_006_005.ccbi"},
    {"ForeGroupLayer_007_001.ccbi", "ForeGroupLayer_007_003.ccbi", "ForeGroupLayer_007_003.ccbi",
     "ForeGroupLayer_004_004.ccbi", "ForeGroupLayer_007_005.ccbi"},
    {"ForeGroupLayer_008_001.ccbi", "ForeGroupLayer_008_003.ccbi", "ForeGroupLayer_008_003.ccbi",
     "ForeGroupLayer_008_004.ccbi", "ForeGroupLayer_008_005.ccbi"},
    {"ForeGroupLayer_009_001.ccbi", "ForeGroupLayer_009_002.ccbi", "ForeGroupLayer_009_003.ccbi",
     "ForeGroupLayer_009_004.ccbi", "ForeGroupLayer_009_005.ccbi"},
    {"ForeGroupLayer_010_001.ccbi", "ForeGroupLayer_010_002.ccbi", "ForeGroupLayer_010_003.ccbi",
     "ForeGroupLayer_010_004.ccbi", "ForeGroupLayer_010_005.ccbi"},
};

// r of the stacking gaps: 0.00 to 0.99 in steps of 0.01.
float randomFraction() { return static_cast<float>(lrand48() % 100) / 100.0f; }

// Yields null for an entry of another type, which the walks made on each scroll step test before
// use.
ForeGroupLayer* segmentAt(Array* list, size_t i) { return dynamic_cast<ForeGroupLayer*>(list->objectAtIndex(i)); }
}  // namespace

// Brings a level into the range of the cache rows: 0 or less becomes 1, anything above kLevelRows
// becomes kLevelRows, and each correction is logged.
int GameLayer::clampLevel(int level) {
    if (level >= 1 && level <= kLevelRows) return level;
    const int clamped = level < 1 ? 1 : kLevelRows;
    logError("GameLayer: level %d is out of 1..%d, playing level %d", level, kLevelRows, clamped);
    return clamped;
}

int GameLayer::cacheRowOfLevel(int level) { return clampLevel(level) - 1; }

// A bad index gives null, while a bad level is clamped. Level 13 has cache row 12, and 12 % 10 = 2
// picks the files of level 3.
const char* GameLayer::foregroundFileName(int level, int index) {
    if (index < 0 || index >= kSegmentsPerLevel) return nullptr;
    return kSegmentFiles[cacheRowOfLevel(level) % kFileRows][index];
}

// Does not clamp, unlike the file lookup: a level or index out of range gives null, the same
// answer as an empty slot.
ForeGroupLayer* GameLayer::getCachedForeground(int level, int index) const {
    if (level < 1 || level > kLevelRows || index < 0 || index >= kSegmentsPerLevel) return nullptr;
    return foregroundCache_[level - 1][index];
}

void GameLayer::loadLevelForegrounds(int level) {
    level = clampLevel(level);
    RefPtr<ForeGroupLayer>* row = foregroundCache_[level - 1];
    for (int i = 0; i < kSegmentsPerLevel; ++i) {
        if (row[i]) {
            // A second load of the same level keeps the segments it has (they may be active).
            log("GameLayer: level %d segment %d is already loaded", level, i);
            continue;
        }
        // Built ahead while a screen waited, when it could be; else read now.
        ForeGroupLayer* segment = SegmentStash::take(level, i);
        if (!segment) segment = ForeGroupLayerLoader::load(foregroundFileName(level, i));
        // A segment that fails to load leaves its slot empty. loadNextForeground passes over such
        // a slot, and a later load of the level tries it again, because only filled slots are
        // skipped.
        if (!segment) {
            ENGINE_ASSERT(false, "ForeGroupLayerLoader::loader()->load faild in GameLayer::backgroundLoad");
            continue;
        }
        // hideInvalidForeground compares this number with curLevel_ to decide when the level below
        // can be released.
        segment->setLevel(level);
        row[i] = segment;
    }
}

// Takes a row, which is the level less one. retire() comes before reset(), because reset() may
// drop the last reference to the segment.
void GameLayer::releaseCacheRow(int row) {
    for (RefPtr<ForeGroupLayer>& segment : foregroundCache_[row]) {
        if (!segment) continue;
        segment->retire();
        segment.reset();
    }
}

// Both conditions must hold: the segment is a child of this layer and is listed in foregrounds_.
// An empty slot counts as inactive.
bool GameLayer::isActiveForeground(const ForeGroupLayer* segment) const {
    return segment && segment->getParent() == this && foregrounds_->containsObject(segment);
}

// New segments go to the end of the list, so entry 0 is the oldest and lowest and the last entry
// is the one to stack on. The recycling at the bottom depends on this order.
void GameLayer::addForeground(ForeGroupLayer* segment, int z) {
    foregrounds_->addObject(segment);
    addChild(segment, z);
}

// Moves next so that its lowest item lies gap above the highest item of below. Both are measured
// in world space, so both segments must already be in the layer and below must have its final
// position.
void GameLayer::stackForeground(ForeGroupLayer* below, ForeGroupLayer* next, float gap) {
    highY = 0;
    lowY = 10000000;
    traversalSubItems(below, &GameLayer::getHightY, below);
    traversalSubItems(next, &GameLayer::getLowY, next);
    // A segment without items is measured by its own extent instead.
    if (highY == 0) highY = below->convertToWorldSpace(Vec2(0, below->getContentSize().height)).y;
    if (lowY == 10000000) lowY = next->convertToWorldSpace(Vec2()).y;
    const float target = highY + gap;
    // With highY 900 and a gap of 120 the target is 1020. If lowY is 300, the position changes by
    // -(300 - 1020), so the segment moves up by 720.
    next->setPositionY(next->getPositionY() - (lowY - target));
}

// Expects the two segments that backgroupLoad has just added. The first gets a fixed height, and
// only then can the second be stacked on it.
void GameLayer::placeStartForegrounds() {
    if (foregrounds_->count() > 0) {
        LayoutAdaptator* adapt = LayoutAdaptator::shareLayoutAdaptator();
        // A content scale of 2 and an interval of 100 give 2 * 450 - 50 = 850. Without an adaptor
        // the height is 450.
        const float y = adapt ? adapt->getContentScale() * 450 - adapt->getIntervalSpaceY() / 2 : 450;
        segmentAt(foregrounds_, 0)->setPosition(0, y);
    }
    if (foregrounds_->count() > 1) {
        // The opening gap runs from 50 to 149, while loadNextForeground starts its gaps at 100.
        stackForeground(segmentAt(foregrounds_, 0), segmentAt(foregrounds_, 1), 50 + randomFraction() * 100);
        log("hightY:%f, lowY:%f", highY, lowY);
    }
    if (foregrounds_->count() != 2) ENGINE_ASSERT(false, "foreground' count cant not be 0!.");
}

void GameLayer::checkAddForeground() {
    if (foregrounds_->count() == 0) {
        ENGINE_ASSERT(false, "foreground' count cant not be 0!.");
        return;
    }
    bool rowLoaded = false;
    for (int i = 0; i < kSegmentsPerLevel; ++i) rowLoaded = rowLoaded || getCachedForeground(curLevel_, i);
    if (!rowLoaded) return;   // between a level-up and the loading of that level

    auto* last = static_cast<Node*>(foregrounds_->lastObject());
    const float winHeight = Director::getInstance()->getWinSize().height;
    // How far the upper edge of the last segment is above the top of the screen. With a screen
    // height of 800, a segment at 300 that is 700 high gives 200, which is under 400, so the next
    // one is added. At 500 the layer waits. A call adds at most one segment.
    const float a = last->getPositionY() + last->getContentSize().height - winHeight;
    if (foregrounds_->count() == 1 || (a > 0 && a < winHeight / 2) || a < 0) loadNextForeground();
}

void GameLayer::loadNextForeground() {
    ForeGroupLayer* below = dynamic_cast<ForeGroupLayer*>(foregrounds_->lastObject());
    if (!below) {
        logError("GameLayer::loadNextForeground: no segment to stack on");
        return;
    }
    bool active[kSegmentsPerLevel] = {};
    // highest also stays 0 when no segment of this level is active, as after a level-up, so the
    // search then starts at index 1 and reaches index 0 last.
    int highest = 0, activeCount = 0;
    for (int i = 0; i < kSegmentsPerLevel; ++i) {
        active[i] = isActiveForeground(getCachedForeground(curLevel_, i));
        if (active[i]) {
            highest = i;
            ++activeCount;
        }
    }
    // A segment can be in the layer only once, so with all slots in use there is nothing left to
    // stack.
    if (activeCount == kSegmentsPerLevel) {
        ENGINE_ASSERT(false, "wrong! foreground is fullcache.");
        return;
    }
    // The next index after the highest active one; an index that is active (short
    // segments: 4 and 0 on screen at once) or empty is passed over for the next free one.
    int chosen = -1;
    for (int step = 1; step <= kSegmentsPerLevel && chosen < 0; ++step) {
        // With 1 and 2 active the search starts at 3. With 4 and 0 active, highest is 4, step 1
        // finds 0 in use and step 2 takes 1.
        const int i = (highest + step) % kSegmentsPerLevel;
        if (!active[i] && getCachedForeground(curLevel_, i)) chosen = i;
    }
    if (chosen < 0 || chosen >= kSegmentsPerLevel) {
        ENGINE_ASSERT(false, "index invalid in GameLayer::loadNextForeground");
        return;
    }
    ForeGroupLayer* next = getCachedForeground(curLevel_, chosen);
    traversalSubItems(next, &GameLayer::initSubItems, next);
    // Added before stacking, because the world positions that stackForeground reads depend on the
    // segment's parent.
    addForeground(next, 2);
    stackForeground(below, next, 100 + randomFraction() * 50);
}

void GameLayer::previewForeground() {
    if (!zephyx_) return;
    const float visibleHeight = RunView::frameSize().height;
    const int d = static_cast<int>(startPos_.y / visibleHeight - zephyx_->getPositionY());
    // Goes on only when d exceeds the largest value stored so far. d is cut to a whole number, so
    // small movements between two whole values cause no new walk over the items.
    if (getZephyxLogicDistance() >= d) return;
    setZephyxLogicDistance(d);
    const float heroY = zephyx_->getZephyxWorldPos().y;
    for (size_t i = 0; i < foregrounds_->count(); ++i) {
        ForeGroupLayer* segment = segmentAt(foregrounds_, i);
        if (!segment) continue;
        // A coarse test on the segment's base. setSubItemsVisible then checks the distance of each
        // item.
        if (segment->getPositionY() - heroY < 2 * visibleHeight) {
            traversalSubItems(segment, &GameLayer::setSubItemsVisible, segment);
        }
    }
}

// Looks at the two lowest segments only, and only once their base is below 0. Each item is then
// tested on its own height by setSubItemsUnvisible.
void GameLayer::hideInvalidCoins() {
    const size_t n = foregrounds_->count() < 2 ? foregrounds_->count() : 2;
    for (size_t i = 0; i < n; ++i) {
        ForeGroupLayer* segment = segmentAt(foregrounds_, i);
        if (segment && segment->getPositionY() < 0) {
            traversalSubItems(segment, &GameLayer::setSubItemsUnvisible, segment);
        }
    }
}

void GameLayer::hideInvalidForeground() {
    if (foregrounds_->count() == 0) return;
    // The reference keeps the segment alive after it leaves both the layer and the list, since its
    // level is read afterwards.
    RefPtr<ForeGroupLayer> first = segmentAt(foregrounds_, 0);
    if (!first) return;
    const float y = first->getPositionY();
    const float winHeight = Director::getInstance()->getWinSize().height;
    // With a screen height of 800 and a segment height of 600 the segment stays until y reaches
    // -1400, when its upper edge is a full screen below the bottom.
    if (y >= 0 || -y < winHeight + first->getContentSize().height) return;
    // Not cleaned up: its actions and scheduled work wait for its next pass.
    removeChild(first, false);
    foregrounds_->removeObjectAtIndex(0);
    // Segments leave in the order they were stacked, so when the first one of the current level
    // goes, those of the level below have gone before it. At level 5 the row released is 3, which
    // holds level 4. Level 1 has no row below it.
    if (first->getLevel() == curLevel_ && curLevel_ > 1) {
        const int previousRow = curLevel_ - 2;
        bool filled = false;
        for (ForeGroupLayer* s : foregroundCache_[previousRow]) filled = filled || s;
        if (filled) releaseCacheRow(previousRow);
    }
}
