#include "world/SegmentStash.h"

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "world/ForeGroupLayer.h"
#include "world/ForeGroupLayerLoader.h"
#include "world/GameLayer.h"

using namespace engine;

namespace {
struct Stash {
    int level = 0;
    std::string root;                  // where the files were read from
    std::vector<std::string> paths;    // the art set's search paths then
    RefPtr<ForeGroupLayer> segments[GameLayer::kSegmentsPerLevel];
};

// Never destroyed: its nodes must not outlive the engine at exit.
Stash& stash() {
    static Stash* s = new Stash();
    return *s;
}
}  // namespace

bool SegmentStash::matches(int level) {
    const Stash& s = stash();
    const FileUtils* files = FileUtils::getInstance();
    return s.level == level && s.root == files->getResourceRoot() && s.paths == files->getSearchPaths();
}

ForeGroupLayer* SegmentStash::build(int level, int index) {
    if (index < 0 || index >= GameLayer::kSegmentsPerLevel) return nullptr;
    level = GameLayer::clampLevel(level);
    Stash& s = stash();
    if (!matches(level)) {
        clear();
        s.level = level;
        s.root = FileUtils::getInstance()->getResourceRoot();
        s.paths = FileUtils::getInstance()->getSearchPaths();
    }
    // A file that cannot be read is left to the run, which logs it where it is missed.
    if (!s.segments[index]) s.segments[index] = ForeGroupLayerLoader::load(GameLayer::foregroundFileName(level, index));
    return s.segments[index].get();
}

ForeGroupLayer* SegmentStash::take(int level, int index) {
    if (index < 0 || index >= GameLayer::kSegmentsPerLevel || !matches(level)) return nullptr;
    RefPtr<ForeGroupLayer>& kept = stash().segments[index];
    ForeGroupLayer* segment = kept.get();
    if (!segment) return nullptr;
    segment->retain();
    segment->autorelease();
    kept.reset();
    return segment;
}

int SegmentStash::count() {
    int n = 0;
    for (const RefPtr<ForeGroupLayer>& segment : stash().segments) n += segment ? 1 : 0;
    return n;
}

void SegmentStash::clear() {
    Stash& s = stash();
    for (RefPtr<ForeGroupLayer>& segment : s.segments) {
        if (!segment) continue;
        segment->retire();
        segment.reset();
    }
    s.level = 0;
}
