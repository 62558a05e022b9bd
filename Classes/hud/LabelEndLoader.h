#pragma once
// Lets scene files place "LabelEnd" nodes; each is made by LabelEnd::create().
#include "engine/sceneio/NodeLoader.h"
#include "hud/LabelEnd.h"

class LabelEndLoader : public engine::NodeLoaderFor<LabelEnd> {
public:
    static LabelEndLoader* loader();
};
