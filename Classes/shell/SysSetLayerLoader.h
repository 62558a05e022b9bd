#pragma once
// Makes SysSetLayer nodes for the scene-file reader (a layer loader, so the file's input switches apply).
#include "engine/sceneio/LayerLoader.h"
#include "shell/SysSetLayer.h"

class SysSetLayerLoader : public engine::LayerLoaderFor<SysSetLayer> {
public:
    static SysSetLayerLoader* loader();
    // Reads "ui-sys-set" and returns its root, or nullptr when reading fails.
    static SysSetLayer* load();
};
