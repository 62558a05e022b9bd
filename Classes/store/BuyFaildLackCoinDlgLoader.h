#pragma once
// Makes BuyFaildLackCoinDlg nodes for the scene-file reader (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "store/BuyFaildLackCoinDlg.h"

class BuyFaildLackCoinDlgLoader : public engine::NodeLoaderFor<BuyFaildLackCoinDlg> {
public:
    static BuyFaildLackCoinDlgLoader* loader();
    // Reads "ccb/ui-buy-lack-coin.ccbi" and returns its root, or nullptr when reading fails.
    static BuyFaildLackCoinDlg* load();
};
