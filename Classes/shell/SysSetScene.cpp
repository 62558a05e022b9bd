/*
 * Wraps the loaded settings layer in a scene; init returns false when the layer cannot be loaded,
 * so a successful init guarantees a non-null layer_.
 */
#include "shell/SysSetScene.h"

#include "engine/base/Log.h"
#include "shell/SysSetLayer.h"
#include "shell/SysSetLayerLoader.h"

using namespace engine;

SysSetScene* SysSetScene::create() {
    return createAutoreleased(new SysSetScene(), &SysSetScene::init);
}

bool SysSetScene::init() {
    if (!Scene::init()) return false;
    layer_ = SysSetLayerLoader::load();
    if (!layer_) {
        logError("SysSetScene: SysSetLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}
