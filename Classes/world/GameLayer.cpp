// The run's layer: creation, input, the per-frame order of work and the relays to the HUD.
// The world operations (scenery, segments, collisions, music, level finish) and the
// death / revive flow sit in their own sections below.
#include "world/GameLayer.h"

#include <memory>

#include "config/CollectionTask.h"
#include "config/GameIds.h"
#include "config/RunStartLevel.h"
#include "config/SysCfg.h"
#include "config/SysCfgManager.h"
#include "config/TaskManager.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/sceneio/ScenePictures.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "hero/Zephyx.h"
#include "flow/ScreenFlow.h"
#include "flow/StartupFailure.h"
#include "hud/ControlLayer.h"
#include "hud/ControlLayerLoader.h"
#include "hud/DeathNode.h"
#include "hud/DeathNodeLoader.h"
#include "hud/GameOverScene.h"
#include "world/ForeGroupLayer.h"

using namespace engine;

namespace {
constexpr int kHeroZ = 3;
constexpr int kHudZ = 1000;
}  // namespace

GameLayer* GameLayer::create() { return createAutoreleased(new GameLayer(), &GameLayer::init); }

GameLayer::GameLayer() { setZephyxLogicDistance(0); }

GameLayer::~GameLayer() {
    NotificationCenter::getInstance()->removeObserver(this, kLoadNewLevelNotify);
    Director::getInstance()->cancelDrawBeforeNextFrame(this);
    if (taskManager_) {
        taskManager_->removeAllTasks();
        taskManager_ = nullptr;
    }
    setZephyx(nullptr);
    cancelSceneryReadAhead();
    for (RefPtr<Array>* list : {&backgrounds_, &decoLayers_, &foregrounds_}) {
        if (*list) (*list)->removeAllObjects();
        list->reset();
    }
    for (int row = 0; row < kLevelRows; ++row) releaseCacheRow(row);
}

void GameLayer::setZephyx(Zephyx* z) {
    // A hero let go may outlive the layer: he must no longer report to it.
    if (zephyx_ && zephyx_.get() != z) zephyx_->setGameLayer(nullptr);
    zephyx_ = z;
}

void GameLayer::addRunTasks() {
    taskManager_ = TaskManager::getInstance();
    for (const RunTaskId& task : {kTaskGoldVoltra, kTaskSilverVoltra, kTaskCoins}) {
        taskManager_->addTask(std::make_unique<CollectionTask>(task.name, task.id, task.goal));
    }
}

bool GameLayer::init() {
    addRunTasks();
    if (!Layer::init()) return false;
    curLevel_ = ZephyxDataMgr::instance()->getPlayerLevel();
    if (RunStartLevel::get() > 0) curLevel_ = RunStartLevel::get();
    backgroupLoad();

    Zephyx* hero = Zephyx::create();
    ENGINE_ASSERT(hero != nullptr, "create zephyx node fail!");
    const Size win = Director::getInstance()->getWinSize();
    startPos_ = Vec2(win.width / 2, (win.height + win.height) / 8);
    if (hero) {
        setZephyx(hero);
        zephyx_->setGameLayer(this);
        addChild(hero, kHeroZ);
        zephyx_->setPosition(startPos_);
    }
    setAccelerometerEnabled(true);
    controlLayer_ = ControlLayerLoader::load();
    if (!controlLayer_) {
        // Without its HUD a run can neither be paused nor end with the revive prompt.
        StartupFailure::stop(ControlLayerLoader::kFile);
        return false;
    }
    // The HUD is laid out for the screen, not for the world's frame: no run view for it.
    controlLayer_->setIgnoresSceneView(true);
    addChild(controlLayer_, kHudZ);
    setTouchEnabled(true);
    scheduleUpdate();
    setKeypadEnabled(true);
    // The arrows and the d-pad steer here; only the revive prompt takes the keyboard focus.
    setFocusMode(FocusMode::Off);
    LoadMusic();
    // The revive prompt's pictures wait, read ahead, for the first death.
    ScenePictures::prefetch("ui-death");
    return true;
}

void GameLayer::onEnter() {
    Layer::onEnter();
    followMusicSetting();
    onSavesUpdate(ZephyxDataMgr::instance()->getSavestarNum());
}

void GameLayer::update(float dt) {
    if (!zephyx_) return;
    zephyx_->update(dt);
    const float dy = zephyx_->getMoveDistanceY(dt);
    if (dy != 0 && zephyx_->getZephyxStateType() != kZephyxStateGameOver) backgroupMove(dy);
    procPlayerItemCollision();
    if (isNeedProcEortItem()) procItemEsort();
}

// --- input -----------------------------------------------------------------------------

void GameLayer::registerWithTouchDispatcher() {
    setTouchPriority(0);
    setSwallowsTouches(true);
    Layer::registerWithTouchDispatcher();
}

bool GameLayer::onTouchBegan(Touch* touch) {
    if (zephyx_) zephyx_->ccToucheBegan(touch, nullptr);
    return true;
}

void GameLayer::didAccelerate(const Acceleration& a) {
    if (zephyx_) zephyx_->didAccelerate(a);
}

void GameLayer::keyBackClicked() {
    log("GameLayer::keyBackClicked!");
    ScreenFlow::pushPauseScene();
}

void GameLayer::keyMenuClicked() { keyBackClicked(); }   // a gamepad's Start pauses too

// --- HUD relays ------------------------------------------------------------------------

void GameLayer::onCoinsUpdate(int coins) {
    if (controlLayer_) controlLayer_->updateCoins(coins);
}

void GameLayer::onScoreUpdate(int score) {
    if (controlLayer_) controlLayer_->updateScore(score);
}

void GameLayer::onSavesUpdate(int saves) {
    if (controlLayer_) controlLayer_->updateSaves(saves);
}

void GameLayer::onUpdateBuffIcon(int tag, bool visible) {
    if (controlLayer_) controlLayer_->updateBuffIcon(tag, visible);
}

// --- death, revive and the end of the run ---------------------------------------------

void GameLayer::waitSave(Ref* sender) {
    (void)sender;
    DeathNode* prompt = DeathNodeLoader::load(controlLayer_, this);
    if (!prompt) log("GameLayer::waitSave,DeathNodeLoader::load fail!");
    // Whatever keeps the prompt from showing, the run must still end with its result.
    if (controlLayer_ && controlLayer_->waitSave(prompt) == 0) return;
    logError("GameLayer::waitSave: no revive prompt could be shown, the run ends");
    onSaveTimeout(this);
}

bool GameLayer::isRunEnding() const {
    return coinsBanked_ || (zephyx_ && zephyx_->getZephyxStateType() == kZephyxStateGameOver);
}

void GameLayer::onSave(Ref* sender) {
    (void)sender;
    if (isRunEnding()) {
        logError("GameLayer::onSave: the run is already ending, no revive");
        return;
    }
    SysCfg* backMusic = SysCfgManager::create()->getCfg("backMusic");
    if (backMusic && backMusic->getValue() == "on") Audio::getInstance()->resumeBackgroundMusic();
    if (controlLayer_) controlLayer_->removeNoTouchLayer();
    ScenePictures::prefetch("ui-death");   // and for the next one
    if (!zephyx_) return;
    zephyx_->setNextActionName("actionInitBoost");
    zephyx_->stateWaitingToBegin();
}

void GameLayer::onSaveTimeout(Ref* sender) {
    (void)sender;
    if (isRunEnding()) return;   // a second timeout must not restart the hero's last fall
    if (zephyx_) zephyx_->onGameOver();
    else gameOver();
}

void GameLayer::gameOver() {
    log("GameLayer::gameOver");
    // The run's coins go to the balance once, however the end was reached.
    if (coinsBanked_) return;
    coinsBanked_ = true;
    const int coins = zephyx_ ? zephyx_->getCoins() : 0;
    const int score = zephyx_ ? zephyx_->getScore() : 0;
    ZephyxDataMgr::instance()->addMoney(coins);
    if (ScreenFlow::replace(GameOverScene::create(score, coins),
                            "GameLayer::gameOver: GameOverScene::create() return NULL, going home")) {
        return;
    }
    // Without the result screen the player must not be left in a finished run.
    ScreenFlow::replace(ScreenFlow::createHomeScene(), "GameLayer::gameOver: HomeScene::create() return NULL!");
}

// --- the world -------------------------------------------------------------------------

// Scenery and scrolling: GameLayerScenery.cpp; segments: GameLayerSegments.cpp;
// item traversal, collisions and attraction: GameLayerTraversal.cpp.
// Music: GameLayerMusic.cpp; the level-finish screen: GameLayerLevelFinish.cpp.
