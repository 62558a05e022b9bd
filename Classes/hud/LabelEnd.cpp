/*
 * Makes an autoreleased label starting at "0", or null on failure.
 */
#include "hud/LabelEnd.h"

LabelEnd* LabelEnd::create() {
    LabelEnd* label = new LabelEnd();
    if (!label->initWithString("0", "fonts/font_score.png", 30, 29, '0')) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}
