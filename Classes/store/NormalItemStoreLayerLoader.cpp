/*
 * Reads the item store's scene file, registering a loader under each of two class names so that
 * the rows' layer and the store layer are created as their own types.
 */
#include "store/NormalItemStoreLayerLoader.h"

#include "layout/SceneFileLoader.h"
#include "store/NormalItemStoreMidLayerLoader.h"

NormalItemStoreLayerLoader* NormalItemStoreLayerLoader::loader() {
    auto* loader = new NormalItemStoreLayerLoader();
    loader->autorelease();
    return loader;
}

NormalItemStoreLayer* NormalItemStoreLayerLoader::load() {
    return SceneFileLoader::read<NormalItemStoreLayer>(
        "ui-store-Otime.ccbi", {{"NormalItemStoreMidLayer", NormalItemStoreMidLayerLoader::loader()},
                                {"NormalItemStoreLayer", loader()}});
}
