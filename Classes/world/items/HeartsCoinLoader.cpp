/*
 * Hands out a new autoreleased loader for HeartsCoin at each call.
 */
#include "world/items/HeartsCoinLoader.h"

HeartsCoinLoader* HeartsCoinLoader::loader() { return autoreleased(new HeartsCoinLoader()); }
