#pragma once
// Makes WelcomeLayer nodes for the scene-file reader (a layer loader, so the file's input switches apply).
#include "engine/sceneio/LayerLoader.h"
#include "shell/WelcomeLayer.h"

class WelcomeLayerLoader : public engine::LayerLoaderFor<WelcomeLayer> {
public:
    static WelcomeLayerLoader* loader();
    // Reads "ui-welcom" and returns its root, or nullptr when reading fails.
    static WelcomeLayer* load();
};
