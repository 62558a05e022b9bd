#include "shell/ScreenFlow.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/PauseScene.h"

#if __has_include("world/GameScene.h")
#include "world/GameScene.h"
#define ZEPHYX_HAVE_GAME_SCENE 1
#endif
#if __has_include("config/ZephyxDataMgr.h")
#include "config/ZephyxDataMgr.h"
#define ZEPHYX_HAVE_DATA_MGR 1
#endif

using namespace engine;

bool ScreenFlow::startRun() {
#ifdef ZEPHYX_HAVE_GAME_SCENE
    GameScene* run = GameScene::create();
    if (!run) {
        logError("ScreenFlow::startRun GameScene::create() return NULL!");
        return false;
    }
    run->setTag(kGameSceneTag);
    Director::getInstance()->replaceScene(run);
    return true;
#else
    logError("ScreenFlow::startRun: the run is not built into this game");
    return false;
#endif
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
#ifdef ZEPHYX_HAVE_DATA_MGR
    ZephyxDataMgr::instance()->flushIfPending();
#endif
}

void ScreenFlow::quitGame() {
    flushPendingSave();
    Director::getInstance()->end();
}
