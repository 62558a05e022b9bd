#pragma once
// Makes LevelFinishLayer nodes for the scene-file reader.
#include "engine/sceneio/LayerLoader.h"
#include "world/LevelFinishLayer.h"

class LevelFinishLayerLoader : public engine::LayerLoaderFor<LevelFinishLayer> {
public:
    static LevelFinishLayerLoader* loader();
    // Reads "ui-levelfinish" and returns its root, or nullptr when reading fails.
    static LevelFinishLayer* load();
};
