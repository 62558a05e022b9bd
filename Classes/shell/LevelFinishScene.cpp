/*
 * Wraps the level-finish layer, read from its scene file, in a scene.
 */
#include "shell/LevelFinishScene.h"

#include "engine/base/Log.h"

#include "world/LevelFinishLayer.h"
#include "world/LevelFinishLayerLoader.h"

using namespace engine;

LevelFinishScene* LevelFinishScene::create() {
    return createAutoreleased(new LevelFinishScene(), &LevelFinishScene::init);
}

bool LevelFinishScene::init() {
    if (!Scene::init()) return false;
    layer_ = LevelFinishLayerLoader::load();
    // A layer that cannot be loaded fails init(), so no scene without content is set up.
    if (!layer_) {
        logError("LevelFinishScene: LevelFinishLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}
