#pragma once
// Makes NormalItemStoreMidLayer nodes for the scene-file reader.
#include "engine/sceneio/LayerLoader.h"
#include "store/NormalItemStoreMidLayer.h"

class NormalItemStoreMidLayerLoader : public engine::LayerLoaderFor<NormalItemStoreMidLayer> {
public:
    static NormalItemStoreMidLayerLoader* loader();
};
