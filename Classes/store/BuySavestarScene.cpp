/*
 * Wraps the shop layer, read from its scene file, in a scene of its own; when the layer cannot be
 * loaded, init fails instead of leaving an empty scene.
 */
#include "store/BuySavestarScene.h"

#include "engine/base/Log.h"

#include "store/BuySavestarLayer.h"
#include "store/BuySavestarLayerLoader.h"

using namespace engine;

BuySavestarScene* BuySavestarScene::create() {
    return createAutoreleased(new BuySavestarScene(), &BuySavestarScene::init);
}

bool BuySavestarScene::init() {
    if (!Scene::init()) return false;
    layer_ = BuySavestarLayerLoader::load();
    if (!layer_) {
        logError("BuySavestarScene: BuySavestarLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}
