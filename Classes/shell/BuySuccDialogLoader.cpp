/*
 * Loads the purchase-succeeded dialog through an autoreleased loader and holds it back when its ok
 * button or menu is missing.
 */
#include "shell/BuySuccDialogLoader.h"

#include "engine/base/Log.h"
#include "shell/SceneFileLoader.h"

BuySuccDialogLoader* BuySuccDialogLoader::loader() {
    BuySuccDialogLoader* loader = new BuySuccDialogLoader();
    loader->autorelease();
    return loader;
}

BuySuccDialog* BuySuccDialogLoader::load() {
    BuySuccDialog* dialog = SceneFileLoader::read<BuySuccDialog>("ccb/ui-buy_succ.ccbi", {{"BuySuccDialog", loader()}});
    // Null from the reader also reaches the caller, so null covers both an unread file and an
    // incomplete one.
    if (dialog && !dialog->isComplete()) {
        // Shown without its buttons it would swallow every touch and never close.
        engine::logError("BuySuccDialog: its scene file lacks a menu or button, the dialog is not shown");
        return nullptr;
    }
    return dialog;
}
