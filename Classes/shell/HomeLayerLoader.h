#pragma once
// Makes HomeLayer nodes for the scene-file reader (a layer loader, so the file's input switches apply).
#include "engine/sceneio/LayerLoader.h"
#include "shell/HomeLayer.h"

class HomeLayerLoader : public engine::LayerLoaderFor<HomeLayer> {
public:
    static HomeLayerLoader* loader();
    static constexpr const char* kFile = "ccb/ui-home.ccbi";
    // Reads "ccb/ui-home.ccbi" and returns its root, or nullptr when reading fails.
    static HomeLayer* load();
};
