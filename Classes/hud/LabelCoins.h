#pragma once
// A digit label of the HUD drawn from "fonts/font_coins.png" (cells 30 x 29 from '0').
#include "engine/ui/LabelAtlas.h"

class LabelCoins : public engine::LabelAtlas {
public:
    static LabelCoins* create();
    const char* getClassName() const override { return "LabelCoins"; }
    LabelCoins* getLabel() { return this; }

protected:
    LabelCoins() = default;
};
