/*
 * Reads the purchase prompt from its scene file with an autoreleased loader for the dialog's
 * class.
 */
#include "store/BuyConfirmDlgLoader.h"

#include "layout/SceneFileLoader.h"

BuyConfirmDlgLoader* BuyConfirmDlgLoader::loader() { return autoreleased(new BuyConfirmDlgLoader()); }

BuyConfirmDlg* BuyConfirmDlgLoader::load() {
    return SceneFileLoader::readDialog<BuyConfirmDlg>("ccb/ui-buy-confirm.ccbi", "BuyConfirmDlg", loader());
}
