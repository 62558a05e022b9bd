#pragma once
// Makes GuideItemStoreLayer nodes for the scene-file reader (a layer loader) and reads
// the boosters store's file.
#include "engine/sceneio/LayerLoader.h"
#include "store/GuideItemStoreLayer.h"

class GuideItemStoreLayerLoader : public engine::LayerLoaderFor<GuideItemStoreLayer> {
public:
    static GuideItemStoreLayerLoader* loader();
    // Reads "ui-store-prop.ccbi" (with its rows' file); nullptr when reading fails.
    static GuideItemStoreLayer* load();
};
