/*
 * Hands out an autoreleased loader that callers need not delete.
 */
#include "hud/LabelCoinsLoader.h"

LabelCoinsLoader* LabelCoinsLoader::loader() {
    LabelCoinsLoader* loader = new LabelCoinsLoader();
    loader->autorelease();
    return loader;
}
