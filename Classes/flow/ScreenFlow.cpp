/*
 * Builds screens through one installed factory and hands them to the Director, which is touched
 * only once a scene exists. The create functions return null when no factory is set or the factory
 * gives none, and push() and replace() turn that null into a log line and false. Callers therefore
 * have to install the factory before asking for a screen.
 */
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

// The member pointer still dispatches virtually, so the installed factory's own override runs.
Scene* fromFactory(Scene* (ScreenFactory::*create)()) {
    if (!factory) {
        logError("ScreenFlow: no screen factory is installed, no screen can be made");
        return nullptr;
    }
    return (factory->*create)();
}
}  // namespace

void ScreenFlow::setFactory(ScreenFactory* f) { factory = f; }

Scene* ScreenFlow::createRunScene() { return fromFactory(&ScreenFactory::createRunScene); }
Scene* ScreenFlow::createHomeScene() { return fromFactory(&ScreenFactory::createHomeScene); }
Scene* ScreenFlow::createPauseScene() { return fromFactory(&ScreenFactory::createPauseScene); }
Scene* ScreenFlow::createSavestarShopScene() { return fromFactory(&ScreenFactory::createSavestarShopScene); }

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
    // Tagging is skipped for a null run, which then goes on to replace() so the failure is logged
    // and reported in one place.
    if (run) run->setTag(kGameSceneTag);
    return replace(run, "ScreenFlow::startRun GameScene::create() return NULL!");
}

bool ScreenFlow::replaceWithLayer(Layer* layer) {
    if (!layer) {
        logError("ScreenFlow::replaceWithLayer: the layer failed to load, staying on this screen");
        return false;
    }
    // The wrapper scene is complete before the Director sees it, so a failure up to here leaves
    // the running scene in place.
    Scene* scene = Scene::create();
    if (!scene) return false;
    scene->addChild(layer);
    Director::getInstance()->replaceScene(scene);
    return true;
}

bool ScreenFlow::pushPauseScene() {
    Scene* pause = createPauseScene();
    if (pause) pause->setTag(kPauseSceneTag);
    return push(pause, "pauseScene is NULL");
}

void ScreenFlow::flushPendingSave() {
    ZephyxDataMgr::instance()->flushIfPending();
}

void ScreenFlow::quitGame() {
    // Saving comes before end(), since a pending change would otherwise wait for a periodic check
    // that may not come again.
    flushPendingSave();
    Director::getInstance()->end();
}
