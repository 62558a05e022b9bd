/*
 * Turns the loading for a run into a queue of small closures and lets the scheduler run one of
 * them on each update. The constructor fills the queue for a whole run, while startForSegments
 * fills it with segment work alone; both go through schedule, which puts the new queue in
 * g_current in place of the old one. Picture requests are queued ahead of the segment builds that
 * use them, so keep that order when adding pieces.
 */
#include "world/RunPreparation.h"

#include <memory>
#include <string>
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/platform/Audio.h"
#include "engine/platform/TextureCache.h"
#include "engine/sceneio/ScenePictures.h"
#include "world/GameLayer.h"
#include "world/SegmentStash.h"

using namespace engine;

namespace {
// The scene files a run reads besides its level's segments.
const char* const kRunScenes[] = {"ccb/character_zephyx_.ccbi", "ccb/shield_mask.ccbi", "ccb/yuelao_mask.ccbi",
                                  "ccb/doubleScoreMask.ccbi", "ui-game.ccbi", "ui-death.ccbi", "ui-levelfinish.ccbi",
                                  "ui-pause.ccbi", "ui-end.ccbi"};
// Pictures the run's code names itself (digit fonts, sparkle sheets, particles, poses).
const char* const kRunPictures[] = {"fonts/font_score.png", "fonts/font_coins.png", "item_disappear.png",
                                    "red_disappear.png", "particle_star.png", "particle_dot.png",
                                    "hero/hero_documents.png", "hero/hero_docujump.png", "hero/hero_umbrella.png"};
constexpr int kFirstPictures = 3;   // the scenery a run starts with
}  // namespace

RunPreparation::RunPreparation(int level) {
    level = GameLayer::clampLevel(level);
    for (int i = 0; i < kFirstPictures; ++i) {
        // The closures run in later frames, after the constructor has returned, so they capture
        // the loop variable by value; a reference would dangle.
        pieces_.push_back([i] {
            for (const std::string& f : GameLayer::sceneryFiles(i)) TextureCache::getInstance()->prefetch(f);
        });
    }
    addSegments(level);
    for (const char* scene : kRunScenes) pieces_.push_back([scene] { ScenePictures::prefetch(scene); });
    pieces_.push_back([] {
        for (const char* picture : kRunPictures) TextureCache::getInstance()->prefetch(picture);
    });
    pieces_.push_back([] { Audio::getInstance()->preloadBackgroundMusic(GameLayer::openingTrack()); });
    pieces_.push_back([] { GameLayer::openingTrackLength(); });
    for (const std::string& sound : GameLayer::runSoundFiles())
        pieces_.push_back([sound] { Audio::getInstance()->preloadEffect(sound); });
    addSegmentBuilds(level);
}

// Last, so that their pictures have been decoded meanwhile and no build waits for one.
void RunPreparation::addSegmentBuilds(int level) {
    for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) pieces_.push_back([level, i] { SegmentStash::build(level, i); });
}

void RunPreparation::addSegments(int level) {
    for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) {
        const std::string file = GameLayer::foregroundFileName(level, i);
        pieces_.push_back([file] { ScenePictures::prefetch(file); });
    }
}

namespace {
// The address of this static is the scheduler key. It stays the same when the pointer's content is
// replaced, so a new preparation can unschedule the one before it.
std::unique_ptr<RunPreparation> g_current;   // the one going on, stepped by the scheduler
int g_currentLevel = 0;                      // its level; 0 for a level's segments alone
}  // namespace

void RunPreparation::startFor(int level) {
    // Only an unfinished preparation for the same level is kept. A finished one is queued again,
    // and one for segments alone does not count, as it is stored under level 0.
    if (g_current && g_currentLevel == level && !g_current->isDone()) return;
    schedule(std::make_unique<RunPreparation>(level), level);
}

void RunPreparation::startForSegments(int level) {
    // The default constructor is private, which std::make_unique cannot reach, hence the plain
    // new.
    std::unique_ptr<RunPreparation> segments(new RunPreparation());
    level = GameLayer::clampLevel(level);
    segments->addSegments(level);
    segments->addSegmentBuilds(level);
    schedule(std::move(segments), 0);
}

void RunPreparation::schedule(std::unique_ptr<RunPreparation> preparation, int level) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The old update goes first, so that one update at most is registered under the key and a
    // frame never runs two pieces.
    scheduler->unscheduleUpdate(&g_current);
    g_current = std::move(preparation);
    g_currentLevel = level;
    scheduler->scheduleUpdate([scheduler](float) {
        // step returns false together with the last piece, so the update ends in that same frame:
        // with two pieces the first call gives true and the second false. The finished object
        // stays in g_current until it is replaced or cancelled.
        if (!g_current || !g_current->step()) scheduler->unscheduleUpdate(&g_current);
    }, &g_current, 0, false);
}

void RunPreparation::cancelForTests() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(&g_current);
    g_current.reset();
    g_currentLevel = 0;
}

bool RunPreparation::step() {
    if (isDone()) return false;
    pieces_[next_++]();
    return !isDone();
}
