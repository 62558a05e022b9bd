#pragma once
// Makes CoinNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/CoinNode.h"

class CoinNodeLoader : public engine::NodeLoaderFor<CoinNode> {
public:
    static CoinNodeLoader* loader();
};
