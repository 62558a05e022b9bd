#pragma once
// Makes DeathNode nodes and reads the revive prompt "ui-death.ccbi" for one death.
#include "engine/sceneio/NodeLoader.h"
#include "hud/DeathNode.h"

class DeathNodeLoader : public engine::NodeLoaderFor<DeathNode> {
public:
    static DeathNodeLoader* loader();
    // A prompt wired to the HUD and the run, showing the current save stars; nullptr
    // when the file cannot be read.
    static DeathNode* load(ControlLayer* controlLayer, DeathNodeListener* gameLayer);
};
