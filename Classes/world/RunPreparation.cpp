#include "world/RunPreparation.h"

#include <memory>
#include <string>
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/platform/Audio.h"
#include "engine/platform/TextureCache.h"
#include "engine/sceneio/ScenePictures.h"
#include "world/GameLayer.h"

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
        pieces_.push_back([i] {
            for (const std::string& f : GameLayer::sceneryFiles(i)) TextureCache::getInstance()->prefetch(f);
        });
    }
    for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) {
        const std::string file = GameLayer::foregroundFileName(level, i);
        pieces_.push_back([file] { ScenePictures::prefetch(file); });
    }
    for (const char* scene : kRunScenes) pieces_.push_back([scene] { ScenePictures::prefetch(scene); });
    pieces_.push_back([] {
        for (const char* picture : kRunPictures) TextureCache::getInstance()->prefetch(picture);
    });
    pieces_.push_back([] { Audio::getInstance()->preloadBackgroundMusic(GameLayer::openingTrack()); });
    pieces_.push_back([] { GameLayer::openingTrackLength(); });
    for (const std::string& sound : GameLayer::runSoundFiles())
        pieces_.push_back([sound] { Audio::getInstance()->preloadEffect(sound); });
}

void RunPreparation::startFor(int level) {
    static std::unique_ptr<RunPreparation> current;
    static int currentLevel = 0;
    if (current && currentLevel == level && !current->isDone()) return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->unscheduleUpdate(&current);
    current = std::make_unique<RunPreparation>(level);
    currentLevel = level;
    scheduler->scheduleUpdate([scheduler](float) {
        if (!current || !current->step()) scheduler->unscheduleUpdate(&current);
    }, &current, 0, false);
}

bool RunPreparation::step() {
    if (isDone()) return false;
    pieces_[next_++]();
    return !isDone();
}
