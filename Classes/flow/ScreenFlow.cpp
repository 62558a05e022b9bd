#include "flow/ScreenFlow.h"

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "flow/ScreenFactory.h"

using namespace engine;

namespace {
ScreenFactory* factory = nullptr;

ScreenFactory* installedFactory() {
    if (!factory) logError("ScreenFlow: no screen factory is installed, no screen can be made");
    return factory;
}
}  // namespace

void ScreenFlow::setFactory(ScreenFactory* f) { factory = f; }
ScreenFactory* ScreenFlow::getFactory() { return factory; }

Scene* ScreenFlow::createRunScene() {
    ScreenFactory* f = installedFactory();
    return f ? f->createRunScene() : nullptr;
}

Scene* ScreenFlow::createHomeScene() {
    ScreenFactory* f = installedFactory();
    return f ? f->createHomeScene() : nullptr;
}

Scene* ScreenFlow::createPauseScene() {
    ScreenFactory* f = installedFactory();
    return f ? f->createPauseScene() : nullptr;
}

Scene* ScreenFlow::createSavestarShopScene() {
    ScreenFactory* f = installedFactory();
    return f ? f->createSavestarShopScene() : nullptr;
}

bool ScreenFlow::push(Scene* scene, const char* failMessage) {
    if (!scene) {
        logError("%s", failMessage);
        return false;
    }
    Director::getInstance()->pushScene(scene);
    return true;
}

bool ScreenFlow::replace(Scene* scene, const char* failMessage) {
    if (!scene) {
        logError("%s", failMessage);
        return false;
    }
    Director::getInstance()->replaceScene(scene);
    return true;
}

bool ScreenFlow::startRun() {
    Scene* run = createRunScene();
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
    Scene* pause = createPauseScene();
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
    flushPendingSave();
    Director::getInstance()->end();
}
