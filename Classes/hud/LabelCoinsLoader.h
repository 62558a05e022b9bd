#pragma once
// Lets scene files place "LabelCoins" nodes; each is made by LabelCoins::create().
#include "engine/sceneio/NodeLoader.h"
#include "hud/LabelCoins.h"

class LabelCoinsLoader : public engine::NodeLoaderFor<LabelCoins> {
public:
    static LabelCoinsLoader* loader();
};
