/*
 * Loads the "lack of coins" dialog from its scene file through an autoreleased loader, and hands
 * it out only when its menu and buttons are there.
 */
#include "shell/BuyFaildLackCoinDlgLoader.h"

#include "engine/base/Log.h"
#include "shell/SceneFileLoader.h"

BuyFaildLackCoinDlgLoader* BuyFaildLackCoinDlgLoader::loader() {
    BuyFaildLackCoinDlgLoader* loader = new BuyFaildLackCoinDlgLoader();
    loader->autorelease();
    return loader;
}

BuyFaildLackCoinDlg* BuyFaildLackCoinDlgLoader::load() {
    // A failed read gives null, which skips the check below and is returned as it is, so callers
    // must test the result.
    BuyFaildLackCoinDlg* dialog = SceneFileLoader::read<BuyFaildLackCoinDlg>("ccb/ui-buy-lack-coin.ccbi", {{"BuyFaildLackCoinDlg", loader()}});
    if (dialog && !dialog->isComplete()) {
        // Shown without its buttons it would swallow every touch and never close.
        engine::logError("BuyFaildLackCoinDlg: its scene file lacks a menu or button, the dialog is not shown");
        return nullptr;
    }
    return dialog;
}
