#pragma once
// Makes ControlLayer nodes (a layer loader, so the file's input switches apply) and reads
// the HUD's file "ui-game" with the digit labels registered.
#include "engine/sceneio/LayerLoader.h"
#include "hud/ControlLayer.h"

class ControlLayerLoader : public engine::LayerLoaderFor<ControlLayer> {
public:
    static ControlLayerLoader* loader();
    static constexpr const char* kFile = "ui-game";
    static ControlLayer* load();   // nullptr when the file cannot be read
};
