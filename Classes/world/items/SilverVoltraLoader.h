#pragma once
// Makes SilverVoltra nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/SilverVoltra.h"

class SilverVoltraLoader : public engine::NodeLoaderFor<SilverVoltra> {
public:
    static SilverVoltraLoader* loader();
};
