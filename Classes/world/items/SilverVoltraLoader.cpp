/*
 * Hands out a new autoreleased loader on each call; none is cached.
 */
#include "world/items/SilverVoltraLoader.h"

SilverVoltraLoader* SilverVoltraLoader::loader() { return autoreleased(new SilverVoltraLoader()); }
