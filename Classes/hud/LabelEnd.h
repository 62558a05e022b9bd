#pragma once
// A digit label of the HUD drawn from "fonts/font_score.png" (cells 30 x 29 from '0').
#include "engine/ui/LabelAtlas.h"

class LabelEnd : public engine::LabelAtlas {
public:
    static LabelEnd* create();
    const char* getClassName() const override { return "LabelEnd"; }
    LabelEnd* getLabel() { return this; }

protected:
    LabelEnd() = default;
};
