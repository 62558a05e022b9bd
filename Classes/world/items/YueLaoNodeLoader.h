#pragma once
// Makes YueLaoNode nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/YueLaoNode.h"

class YueLaoNodeLoader : public engine::NodeLoaderFor<YueLaoNode> {
public:
    static YueLaoNodeLoader* loader();
};
