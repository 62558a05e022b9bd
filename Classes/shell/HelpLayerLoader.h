#pragma once
// Makes HelpLayer nodes for the scene-file reader (a layer loader).
#include "engine/sceneio/LayerLoader.h"
#include "shell/HelpLayer.h"

class HelpLayerLoader : public engine::LayerLoaderFor<HelpLayer> {
public:
    static HelpLayerLoader* loader();
    // Reads "ccb/ui-help.ccbi" and returns its root, or nullptr when reading fails.
    static HelpLayer* load();
};
