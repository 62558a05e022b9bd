#pragma once
// Makes FemaleBoss nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/FemaleBoss.h"

class FemaleBossLoader : public engine::NodeLoaderFor<FemaleBoss> {
public:
    static FemaleBossLoader* loader();
};
