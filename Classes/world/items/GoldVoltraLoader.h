#pragma once
// Makes GoldVoltra nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/GoldVoltra.h"

class GoldVoltraLoader : public engine::NodeLoaderFor<GoldVoltra> {
public:
    static GoldVoltraLoader* loader();
};
