/*
 * Reads the purchase-succeeded dialog from its scene file, passing its class name and an
 * autoreleased loader.
 */
#include "store/BuySuccDialogLoader.h"

#include "layout/SceneFileLoader.h"

BuySuccDialogLoader* BuySuccDialogLoader::loader() { return autoreleased(new BuySuccDialogLoader()); }

BuySuccDialog* BuySuccDialogLoader::load() {
    return SceneFileLoader::readDialog<BuySuccDialog>("ccb/ui-buy_succ.ccbi", "BuySuccDialog", loader());
}
