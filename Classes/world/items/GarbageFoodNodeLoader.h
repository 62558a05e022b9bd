#pragma once
// Makes GarbageFoodNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/GarbageFoodNode.h"

class GarbageFoodNodeLoader : public engine::NodeLoaderFor<GarbageFoodNode> {
public:
    static GarbageFoodNodeLoader* loader();
};
