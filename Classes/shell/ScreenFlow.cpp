/*
 * Switches whole screens through the Director: a new run or a wrapped layer replaces the current
 * scene, while pause is pushed on top, so the run beneath stays on the stack. Each switch builds
 * its new scene first and returns false if that fails, which leaves the current scene in place.
 */
#include "shell/ScreenFlow.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/PauseScene.h"

#include "config/ZephyxDataMgr.h"
#include "world/GameScene.h"

using namespace engine;

bool ScreenFlow::startRun() {
    GameScene* run = GameScene::create();
    if (!run) {
        logError("ScreenFlow::startRun GameScene::create() return NULL!");
        return false;
    }
    run->setTag(kGameSceneTag);
    Director::getInstance()->replaceScene(run);
    return true;
}

bool ScreenFlow::replaceWithLayer(Layer* layer) {
    if (!layer) {
        logError("ScreenFlow::replaceWithLayer: the layer failed to load, staying on this screen");
        return false;
    }
    Scene* scene = Scene::create();
    if (!scene) return false;
    scene->addChild(layer);
    Director::getInstance()->replaceScene(scene);
    return true;
}

bool ScreenFlow::pushPauseScene() {
    PauseScene* pause = PauseScene::create();
    if (!pause) {
        log("pauseScene is NULL");
        return false;
    }
    pause->setTag(kPauseSceneTag);
    Director::getInstance()->pushScene(pause);
    return true;
}

void ScreenFlow::flushPendingSave() {
    ZephyxDataMgr::instance()->flushIfPending();
}

void ScreenFlow::quitGame() {
    // The flush comes first, so a pending save is dealt with before the director is told to end.
    flushPendingSave();
    Director::getInstance()->end();
}
