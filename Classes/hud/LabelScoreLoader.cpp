/*
 * Gives each caller a new loader owned by the pool.
 */
#include "hud/LabelScoreLoader.h"

LabelScoreLoader* LabelScoreLoader::loader() {
    LabelScoreLoader* loader = new LabelScoreLoader();
    loader->autorelease();
    return loader;
}
