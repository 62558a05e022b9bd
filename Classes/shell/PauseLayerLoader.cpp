/*
 * Builds the pause layer by reading its scene file with a fresh, autoreleased loader registered
 * for the class name "PauseLayer".
 */
#include "shell/PauseLayerLoader.h"

#include "layout/SceneFileLoader.h"

PauseLayerLoader* PauseLayerLoader::loader() {
    PauseLayerLoader* loader = new PauseLayerLoader();
    loader->autorelease();
    return loader;
}

PauseLayer* PauseLayerLoader::load() {
    return SceneFileLoader::read<PauseLayer>("ui-pause", {{"PauseLayer", loader()}});
}
