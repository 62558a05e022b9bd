#pragma once
// Makes BuyConfirmDlg nodes for the scene-file reader (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "store/BuyConfirmDlg.h"

class BuyConfirmDlgLoader : public engine::NodeLoaderFor<BuyConfirmDlg> {
public:
    static BuyConfirmDlgLoader* loader();
    // Reads "ccb/ui-buy-confirm.ccbi" and returns its root, or nullptr when reading fails.
    static BuyConfirmDlg* load();
};
