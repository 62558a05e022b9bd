#pragma once
// Makes GuideItemStoreMidLayer nodes for the scene-file reader.
#include "engine/sceneio/LayerLoader.h"
#include "store/GuideItemStoreMidLayer.h"

class GuideItemStoreMidLayerLoader : public engine::LayerLoaderFor<GuideItemStoreMidLayer> {
public:
    static GuideItemStoreMidLayerLoader* loader();
};
