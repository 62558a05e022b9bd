#pragma once
// Makes HeartsCoin nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/HeartsCoin.h"

class HeartsCoinLoader : public engine::NodeLoaderFor<HeartsCoin> {
public:
    static HeartsCoinLoader* loader();
};
