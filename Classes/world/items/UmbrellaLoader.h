#pragma once
// Makes Umbrella nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/Umbrella.h"

class UmbrellaLoader : public engine::NodeLoaderFor<Umbrella> {
public:
    static UmbrellaLoader* loader();
};
