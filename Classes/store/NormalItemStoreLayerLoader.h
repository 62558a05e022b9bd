#pragma once
// Makes NormalItemStoreLayer nodes for the scene-file reader (a layer loader) and reads
// the item store's file.
#include "engine/sceneio/LayerLoader.h"
#include "store/NormalItemStoreLayer.h"

class NormalItemStoreLayerLoader : public engine::LayerLoaderFor<NormalItemStoreLayer> {
public:
    static NormalItemStoreLayerLoader* loader();
    // Reads "ui-store-Otime.ccbi" (with its rows' file); nullptr when reading fails.
    static NormalItemStoreLayer* load();
};
