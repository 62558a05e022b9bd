/*
 * Wraps the loaded pause layer in a scene; a failed load makes init return false, so after a
 * successful init getLayer is non-null.
 */
#include "shell/PauseScene.h"

#include "engine/base/Log.h"
#include "shell/PauseLayer.h"
#include "shell/PauseLayerLoader.h"

using namespace engine;

PauseScene* PauseScene::create() {
    return createAutoreleased(new PauseScene(), &PauseScene::init);
}

bool PauseScene::init() {
    if (!Scene::init()) return false;
    layer_ = PauseLayerLoader::load();
    if (!layer_) {
        logError("PauseScene: PauseLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}
