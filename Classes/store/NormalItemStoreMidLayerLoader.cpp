/*
 * Builds a loader and hands it out autoreleased, so a caller that keeps it must retain it.
 */
#include "store/NormalItemStoreMidLayerLoader.h"

NormalItemStoreMidLayerLoader* NormalItemStoreMidLayerLoader::loader() {
    auto* loader = new NormalItemStoreMidLayerLoader();
    loader->autorelease();
    return loader;
}
