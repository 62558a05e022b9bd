#include "shell/LevelFinishScene.h"

#include "engine/base/Log.h"

#if __has_include("world/LevelFinishLayerLoader.h")
#include "world/LevelFinishLayerLoader.h"
#define ZEPHYX_HAVE_LAYER 1
#elif __has_include("world/LevelFinishLayer.h")
#include "world/LevelFinishLayer.h"
#define ZEPHYX_HAVE_LAYER 1
#endif

using namespace engine;

LevelFinishScene* LevelFinishScene::create() {
    return createAutoreleased(new LevelFinishScene(), &LevelFinishScene::init);
}

bool LevelFinishScene::init() {
    if (!Scene::init()) return false;
#ifdef ZEPHYX_HAVE_LAYER
    layer_ = LevelFinishLayerLoader::load();
    if (!layer_) {
        logError("LevelFinishScene: LevelFinishLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
#else
    logError("LevelFinishScene: LevelFinishLayer is not built into this game");
    return false;
#endif
}
