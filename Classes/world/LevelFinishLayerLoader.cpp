#include "world/LevelFinishLayerLoader.h"

#include "shell/SceneFileLoader.h"

LevelFinishLayerLoader* LevelFinishLayerLoader::loader() {
    LevelFinishLayerLoader* loader = new LevelFinishLayerLoader();
    loader->autorelease();
    return loader;
}

LevelFinishLayer* LevelFinishLayerLoader::load() {
    return SceneFileLoader::read<LevelFinishLayer>("ui-levelfinish", {{"LevelFinishLayer", loader()}});
}
