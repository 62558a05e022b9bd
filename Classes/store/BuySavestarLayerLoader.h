#pragma once
// Makes BuySavestarLayer nodes for the scene-file reader (a plain node loader) and reads
// the shop's file.
#include "engine/sceneio/NodeLoader.h"
#include "store/BuySavestarLayer.h"

class BuySavestarLayerLoader : public engine::NodeLoaderFor<BuySavestarLayer> {
public:
    static BuySavestarLayerLoader* loader();
    // Reads "ccb/ui-buy-savestar.ccbi"; nullptr when reading fails.
    static BuySavestarLayer* load();
};
