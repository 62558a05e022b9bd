/*
 * Wraps the loaded welcome layer in a scene; without the layer init logs an error and returns
 * false, so no empty scene counts as initialised.
 */
#include "shell/WelcomeScene.h"

#include "engine/base/Log.h"
#include "shell/WelcomeLayer.h"
#include "shell/WelcomeLayerLoader.h"

using namespace engine;

WelcomeScene* WelcomeScene::create() {
    return createAutoreleased(new WelcomeScene(), &WelcomeScene::init);
}

bool WelcomeScene::init() {
    if (!Scene::init()) return false;
    layer_ = WelcomeLayerLoader::load();
    if (!layer_) {
        logError("WelcomeScene: WelcomeLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}
