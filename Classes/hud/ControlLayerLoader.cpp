/*
 * Reads the HUD file into a ControlLayer, pairing each custom class name with the loader that
 * makes it.
 */
#include "hud/ControlLayerLoader.h"

#include "hud/LabelCoinsLoader.h"
#include "hud/LabelEndLoader.h"
#include "hud/LabelScoreLoader.h"
#include "layout/SceneFileLoader.h"

ControlLayerLoader* ControlLayerLoader::loader() {
    ControlLayerLoader* loader = new ControlLayerLoader();
    loader->autorelease();
    return loader;
}

ControlLayer* ControlLayerLoader::load() {
    // The layer's own loader is made anew for each read and is autoreleased, so nobody here has to
    // free it.
    return SceneFileLoader::read<ControlLayer>(kFile, {{"ControlLayer", loader()},
                                                           {"LabelCoins", LabelCoinsLoader::loader()},
                                                           {"LabelScore", LabelScoreLoader::loader()},
                                                           {"LabelEnd", LabelEndLoader::loader()}});
}
