#pragma once
// Makes FuXingNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/FuXingNode.h"

class FuXingNodeLoader : public engine::NodeLoaderFor<FuXingNode> {
public:
    static FuXingNodeLoader* loader();
};
