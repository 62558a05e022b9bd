/*
 * Reads one offer row from its scene file, with an autoreleased loader entered under the row's
 * class name.
 */
#include "store/BuySavestarItemLoader.h"

#include "layout/SceneFileLoader.h"

BuySavestarItemLoader* BuySavestarItemLoader::loader() {
    auto* loader = new BuySavestarItemLoader();
    loader->autorelease();
    return loader;
}

BuySavestarItem* BuySavestarItemLoader::load() {
    return SceneFileLoader::read<BuySavestarItem>("ccb/ui-buy-savestar-middlelayer.ccbi",
                                                  {{"BuySavestarItem", loader()}});
}
