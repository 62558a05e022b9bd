/*
 * Hands out a new autoreleased loader on each call; none is cached.
 */
#include "world/items/UmbrellaLoader.h"

UmbrellaLoader* UmbrellaLoader::loader() { return autoreleased(new UmbrellaLoader()); }
