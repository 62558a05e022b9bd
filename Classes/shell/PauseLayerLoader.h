#pragma once
// Makes PauseLayer nodes for the scene-file reader (a layer loader, so the file's input switches apply).
#include "engine/sceneio/LayerLoader.h"
#include "shell/PauseLayer.h"

class PauseLayerLoader : public engine::LayerLoaderFor<PauseLayer> {
public:
    static PauseLayerLoader* loader();
    // Reads "ui-pause" and returns its root, or nullptr when reading fails.
    static PauseLayer* load();
};
