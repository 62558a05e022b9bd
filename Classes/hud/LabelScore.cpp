/*
 * Makes a score label starting at "0"; a failed one is deleted before autorelease.
 */
#include "hud/LabelScore.h"

LabelScore* LabelScore::create() {
    LabelScore* label = new LabelScore();
    if (!label->initWithString("0", "fonts/font_score.png", 30, 29, '0')) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}
