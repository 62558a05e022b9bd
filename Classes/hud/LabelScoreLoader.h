#pragma once
// Lets scene files place "LabelScore" nodes; each is made by LabelScore::create().
#include "engine/sceneio/NodeLoader.h"
#include "hud/LabelScore.h"

class LabelScoreLoader : public engine::NodeLoaderFor<LabelScore> {
public:
    static LabelScoreLoader* loader();
};
