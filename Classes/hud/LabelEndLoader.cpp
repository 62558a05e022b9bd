/*
 * Creates the loader and leaves its release to the pool.
 */
#include "hud/LabelEndLoader.h"

LabelEndLoader* LabelEndLoader::loader() {
    LabelEndLoader* loader = new LabelEndLoader();
    loader->autorelease();
    return loader;
}
