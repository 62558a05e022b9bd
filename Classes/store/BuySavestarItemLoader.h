#pragma once
// Makes BuySavestarItem nodes for the scene-file reader (a plain node loader) and reads
// one offer row.
#include "engine/sceneio/NodeLoader.h"
#include "store/BuySavestarItem.h"

class BuySavestarItemLoader : public engine::NodeLoaderFor<BuySavestarItem> {
public:
    static BuySavestarItemLoader* loader();
    // Reads "ccb/ui-buy-savestar-middlelayer.ccbi"; a new row, or nullptr when reading fails.
    static BuySavestarItem* load();
};
