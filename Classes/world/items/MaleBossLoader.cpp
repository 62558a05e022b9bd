/*
 * Hands out a new autoreleased loader for MaleBoss at each call.
 */
#include "world/items/MaleBossLoader.h"

MaleBossLoader* MaleBossLoader::loader() { return autoreleased(new MaleBossLoader()); }
