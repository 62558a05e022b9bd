/*
 * Loads the purchase confirmation dialog and hands it out only when it is complete.
 */
#include "shell/BuyConfirmDlgLoader.h"

#include "engine/base/Log.h"
#include "shell/SceneFileLoader.h"

BuyConfirmDlgLoader* BuyConfirmDlgLoader::loader() {
    BuyConfirmDlgLoader* loader = new BuyConfirmDlgLoader();
    loader->autorelease();
    return loader;
}

// Null means either that read() failed and logged why, or that the dialog is incomplete, which is
// logged here.
BuyConfirmDlg* BuyConfirmDlgLoader::load() {
    BuyConfirmDlg* dialog = SceneFileLoader::read<BuyConfirmDlg>("ccb/ui-buy-confirm.ccbi", {{"BuyConfirmDlg", loader()}});
    if (dialog && !dialog->isComplete()) {
        // Shown without its buttons it would swallow every touch and never close.
        engine::logError("BuyConfirmDlg: its scene file lacks a menu or button, the dialog is not shown");
        return nullptr;
    }
    return dialog;
}
