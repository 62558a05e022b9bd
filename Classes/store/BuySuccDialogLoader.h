#pragma once
// Makes BuySuccDialog nodes for the scene-file reader (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "store/BuySuccDialog.h"

class BuySuccDialogLoader : public engine::NodeLoaderFor<BuySuccDialog> {
public:
    static BuySuccDialogLoader* loader();
    // Reads "ccb/ui-buy_succ.ccbi" and returns its root, or nullptr when reading fails.
    static BuySuccDialog* load();
};
