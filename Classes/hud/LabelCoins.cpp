/*
 * Makes a coin label showing "0"; one that fails to initialise is deleted.
 */
#include "hud/LabelCoins.h"

LabelCoins* LabelCoins::create() {
    LabelCoins* label = new LabelCoins();
    if (!label->initWithString("0", "fonts/font_coins.png", 30, 29, '0')) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}
