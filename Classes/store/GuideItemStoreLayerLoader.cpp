/*
 * Reads the boosters store's scene file, registering a loader under each of two class names so
 * that the rows' layer and the store layer are created as their own types.
 */
#include "store/GuideItemStoreLayerLoader.h"

#include "layout/SceneFileLoader.h"
#include "store/GuideItemStoreMidLayerLoader.h"

GuideItemStoreLayerLoader* GuideItemStoreLayerLoader::loader() {
    auto* loader = new GuideItemStoreLayerLoader();
    loader->autorelease();
    return loader;
}

GuideItemStoreLayer* GuideItemStoreLayerLoader::load() {
    return SceneFileLoader::read<GuideItemStoreLayer>(
        "ui-store-prop.ccbi", {{"GuideItemStoreMidLayer", GuideItemStoreMidLayerLoader::loader()},
                               {"GuideItemStoreLayer", loader()}});
}
