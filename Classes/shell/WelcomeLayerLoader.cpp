/*
 * Builds the welcome layer by reading its scene file with a fresh, autoreleased loader registered
 * for the class name "WelcomeLayer".
 */
#include "shell/WelcomeLayerLoader.h"

#include "layout/SceneFileLoader.h"

WelcomeLayerLoader* WelcomeLayerLoader::loader() {
    WelcomeLayerLoader* loader = new WelcomeLayerLoader();
    loader->autorelease();
    return loader;
}

WelcomeLayer* WelcomeLayerLoader::load() {
    return SceneFileLoader::read<WelcomeLayer>("ui-welcom", {{"WelcomeLayer", loader()}});
}
