#pragma once
// A digit label of the HUD drawn from "fonts/font_score.png" (cells 30 x 29 from '0').
#include "engine/ui/LabelAtlas.h"

class LabelScore : public engine::LabelAtlas {
public:
    static LabelScore* create();
    const char* getClassName() const override { return "LabelScore"; }
    LabelScore* getLabel() { return this; }

protected:
    LabelScore() = default;
};
