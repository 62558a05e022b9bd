// The run's side of the level-finish screen: at a level-up the run is suspended under a
// greyed still picture of itself; continue there makes the run load the new level's
// segments, after which the screen closes and the run goes on.
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Number.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/platform/Texture2D.h"
#include "world/LevelFinishScene.h"
#include "world/GameLayer.h"
#include "world/LevelFinishLayer.h"
#include "world/RunPreparation.h"

#include "config/GameIds.h"

using namespace engine;

namespace {
const Color3B kGrey(166, 166, 166);
}  // namespace

Sprite* GameLayer::takeSnapshot(Scene* run) {
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const int width = static_cast<int>(win.width), height = static_cast<int>(win.height);
    // A new texture and its first clear cost a frame more than drawing the run does.
    Texture2D* kept = snapshotTarget_ ? snapshotTarget_->getTexture() : nullptr;
    if (!kept || kept->getPixelsWide() != width || kept->getPixelsHigh() != height)
        snapshotTarget_ = RenderTexture::create(width, height);
    if (!snapshotTarget_ || !run) {
        logError("GameLayer::onLevelFinish: no snapshot of the run could be taken");
        return nullptr;
    }
    // The run is drawn into it when the frame that shows it is drawn, not in this logic
    // step: the run stands still under the screen meanwhile. (Its additive light curtains
    // alone took 2 to 4 ms of the level-up frame on the software renderer.)
    director->drawBeforeNextFrame(this, [this] { drawSnapshot(); });
    // Our render targets keep the picture upright: no vertical flip is needed.
    Sprite* snapshot = Sprite::createWithTexture(snapshotTarget_->getTexture());
    if (!snapshot) return nullptr;
    snapshot->setPosition(win.width / 2, win.height / 2);
    snapshot->setColor(kGrey);
    return snapshot;
}

void GameLayer::drawSnapshot() {
    RenderTexture* target = snapshotTarget_.get();
    Scene* run = Scene::sceneOf(this);
    if (!target || !run || !target->beginWithClear(0, 0, 0, 1)) {
        logError("GameLayer::onLevelFinish: no snapshot of the run could be taken");
        return;
    }
    target->visitNode(run);
    target->end();
}

void GameLayer::onLevelFinish(int level) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    centre->removeObserver(this, kLoadNewLevelNotify);   // never observed twice
    centre->addObserver(this, kLoadNewLevelNotify, [this](Ref* object) { loadNewLevelForegrounds(object); });
    levelFinishPending_ = true;
    pendingLevel_ = level;
    // The new level's pictures are read while its screen is up, a segment a frame, so
    // "continue" reads none and this frame does not list them.
    RunPreparation::startForSegments(level);

    Sprite* snapshot = takeSnapshot(Director::getInstance()->getRunningScene());
    LevelFinishScene* scene = LevelFinishScene::create();
    LevelFinishLayer* layer = scene ? scene->getLayer() : nullptr;
    if (!layer) {
        ENGINE_ASSERT(false, "levelFinishScene is NULL");
        // Without the screen the run goes straight on into the new level.
        RefPtr<Integer> newLevel = Integer::create(level);
        loadNewLevelForegrounds(newLevel.get());
        return;
    }
    if (snapshot) layer->setSnapshot(snapshot);
    scene->setTag(kLevelFinishSceneTag);
    layer->setNewLevel(level);
    Director::getInstance()->pushScene(scene);
}

void GameLayer::retakeLevelFinishSnapshot() {
    if (!levelFinishPending_) return;
    auto* top = dynamic_cast<LevelFinishScene*>(Director::getInstance()->getStackTop());
    LevelFinishLayer* layer = top ? top->getLayer() : nullptr;
    Sprite* snapshot = layer ? takeSnapshot(Scene::sceneOf(this)) : nullptr;
    if (!snapshot) return;
    layer->removeChildByTag(LevelFinishLayer::kSnapshotTag, true);
    layer->setSnapshot(snapshot);
}

void GameLayer::loadNewLevelForegrounds(Ref* object) {
    log("in GameLayer::loadNewLevelForegrounds");
    NotificationCenter::getInstance()->removeObserver(this, kLoadNewLevelNotify);
    if (!levelFinishPending_) {
        logError("GameLayer::loadNewLevelForegrounds: no level finish is pending, nothing is loaded");
        return;
    }
    levelFinishPending_ = false;
    // A still picture not drawn yet will not be seen.
    Director::getInstance()->cancelDrawBeforeNextFrame(this);

    // The payload names the level; one that does not match the pending level is not trusted.
    RefPtr<Ref> payload = object;
    auto* boxed = dynamic_cast<Integer*>(object);
    if (!boxed || boxed->getValue() != pendingLevel_) {
        logError("GameLayer::loadNewLevelForegrounds: the notice names no level or another one, loading level %d",
                 pendingLevel_);
        payload = Integer::create(pendingLevel_);
    }
    loadLevelForegrounds(pendingLevel_);
    // The scroll step's checks, with no movement: the new level's first segment goes up now.
    hideInvalidCoins();
    hideInvalidForeground();
    checkAddForeground();
    checkRecycleBackground();
    NotificationCenter::getInstance()->postNotification(kNewLevelLoadedNotify, payload.get());
}
