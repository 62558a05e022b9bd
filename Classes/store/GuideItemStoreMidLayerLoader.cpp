/*
 * Gives the scene-file reader a new autoreleased loader on each call.
 */
#include "store/GuideItemStoreMidLayerLoader.h"

GuideItemStoreMidLayerLoader* GuideItemStoreMidLayerLoader::loader() {
    auto* loader = new GuideItemStoreMidLayerLoader();
    loader->autorelease();
    return loader;
}
