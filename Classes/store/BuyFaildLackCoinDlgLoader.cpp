/*
 * Reads the lack-of-coins dialog from its scene file, passing the reader its class name and an
 * autoreleased loader.
 */
#include "store/BuyFaildLackCoinDlgLoader.h"

#include "layout/SceneFileLoader.h"

BuyFaildLackCoinDlgLoader* BuyFaildLackCoinDlgLoader::loader() { return autoreleased(new BuyFaildLackCoinDlgLoader()); }

BuyFaildLackCoinDlg* BuyFaildLackCoinDlgLoader::load() {
    return SceneFileLoader::readDialog<BuyFaildLackCoinDlg>("ccb/ui-buy-lack-coin.ccbi", "BuyFaildLackCoinDlg", loader());
}
