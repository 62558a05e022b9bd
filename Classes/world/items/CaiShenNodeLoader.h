#pragma once
// Makes CaiShenNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/CaiShenNode.h"

class CaiShenNodeLoader : public engine::NodeLoaderFor<CaiShenNode> {
public:
    static CaiShenNodeLoader* loader();
};
