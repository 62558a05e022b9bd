#pragma once
// Makes MaleBoss nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/MaleBoss.h"

class MaleBossLoader : public engine::NodeLoaderFor<MaleBoss> {
public:
    static MaleBossLoader* loader();
};
