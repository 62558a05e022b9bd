/*
 * Wraps the layer read from the layout in a scene; a failed read fails init too, so getLayer is
 * not null once init has succeeded.
 */
#include "world/LevelFinishScene.h"

#include "engine/base/Log.h"

#include "world/LevelFinishLayer.h"
#include "world/LevelFinishLayerLoader.h"

using namespace engine;

LevelFinishScene* LevelFinishScene::create() {
    return createAutoreleased(new LevelFinishScene(), &LevelFinishScene::init);
}

bool LevelFinishScene::init() {
    if (!Scene::init()) return false;
    levelFinishLayer_ = LevelFinishLayerLoader::load();
    if (!levelFinishLayer_) {
        logError("LevelFinishScene: LevelFinishLayer load failed!");
        return false;
    }
    addChild(levelFinishLayer_);
    return true;
}
