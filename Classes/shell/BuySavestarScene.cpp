/*
 * Puts the save-star shop layer into a scene of its own; a game built without the layer's headers
 * still compiles, but init() then logs an error and fails.
 */
#include "shell/BuySavestarScene.h"

#include "engine/base/Log.h"

#if __has_include("store/BuySavestarLayerLoader.h")
#include "store/BuySavestarLayerLoader.h"
#define ZEPHYX_HAVE_LAYER 1
#elif __has_include("store/BuySavestarLayer.h")
#include "store/BuySavestarLayer.h"
#define ZEPHYX_HAVE_LAYER 1
#endif

using namespace engine;

BuySavestarScene* BuySavestarScene::create() {
    return createAutoreleased(new BuySavestarScene(), &BuySavestarScene::init);
}

bool BuySavestarScene::init() {
    if (!Scene::init()) return false;
#ifdef ZEPHYX_HAVE_LAYER
    layer_ = BuySavestarLayerLoader::load();
    // Fails the whole scene here, so init() never succeeds with a scene that has nothing in it.
    if (!layer_) {
        logError("BuySavestarScene: BuySavestarLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
#else
    logError("BuySavestarScene: BuySavestarLayer is not built into this game");
    return false;
#endif
}
