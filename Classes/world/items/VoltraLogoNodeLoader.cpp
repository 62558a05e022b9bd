/*
 * Hands out a new autoreleased loader on each call; none is cached.
 */
#include "world/items/VoltraLogoNodeLoader.h"

VoltraLogoNodeLoader* VoltraLogoNodeLoader::loader() { return autoreleased(new VoltraLogoNodeLoader()); }
