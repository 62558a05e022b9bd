#pragma once
// Makes RedBombNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/RedBombNode.h"

class RedBombNodeLoader : public engine::NodeLoaderFor<RedBombNode> {
public:
    static RedBombNodeLoader* loader();
};
