/*
 * Wraps the home layer, read from its scene file, in a scene.
 */
#include "shell/HomeScene.h"

#include "engine/base/Log.h"
#include "shell/HomeLayer.h"
#include "shell/HomeLayerLoader.h"

using namespace engine;

HomeScene* HomeScene::create() {
    return createAutoreleased(new HomeScene(), &HomeScene::init);
}

bool HomeScene::init() {
    if (!Scene::init()) return false;
    layer_ = HomeLayerLoader::load();
    // Without its layer the scene would be blank, so init() fails instead.
    if (!layer_) {
        logError("HomeScene: HomeLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}
