/*
 * Reads the screen's layout with a fresh loader registered under the class name, so that the root
 * comes out as a LevelFinishLayer.
 */
#include "world/LevelFinishLayerLoader.h"

#include "layout/SceneFileLoader.h"

LevelFinishLayerLoader* LevelFinishLayerLoader::loader() {
    LevelFinishLayerLoader* loader = new LevelFinishLayerLoader();
    loader->autorelease();
    return loader;
}

LevelFinishLayer* LevelFinishLayerLoader::load() {
    return SceneFileLoader::read<LevelFinishLayer>("ui-levelfinish", {{"LevelFinishLayer", loader()}});
}
