#pragma once
// Makes VoltraLogoNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/VoltraLogoNode.h"

class VoltraLogoNodeLoader : public engine::NodeLoaderFor<VoltraLogoNode> {
public:
    static VoltraLogoNodeLoader* loader();
};
