/*
 * Reads the home screen's file, with an autoreleased loader registered for "HomeLayer".
 */
#include "shell/HomeLayerLoader.h"

#include "layout/SceneFileLoader.h"

HomeLayerLoader* HomeLayerLoader::loader() {
    HomeLayerLoader* loader = new HomeLayerLoader();
    loader->autorelease();
    return loader;
}

HomeLayer* HomeLayerLoader::load() {
    return SceneFileLoader::read<HomeLayer>(kFile, {{"HomeLayer", loader()}});
}
