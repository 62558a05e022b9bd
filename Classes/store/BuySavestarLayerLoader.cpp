/*
 * Reads the shop layer from its scene file, with an autoreleased loader entered under the layer's
 * class name.
 */
#include "store/BuySavestarLayerLoader.h"

#include "layout/SceneFileLoader.h"

BuySavestarLayerLoader* BuySavestarLayerLoader::loader() {
    auto* loader = new BuySavestarLayerLoader();
    loader->autorelease();
    return loader;
}

BuySavestarLayer* BuySavestarLayerLoader::load() {
    return SceneFileLoader::read<BuySavestarLayer>("ccb/ui-buy-savestar.ccbi", {{"BuySavestarLayer", loader()}});
}
