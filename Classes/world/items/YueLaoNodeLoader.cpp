/*
 * Hands out a new autoreleased loader on each call; none is cached.
 */
#include "world/items/YueLaoNodeLoader.h"

YueLaoNodeLoader* YueLaoNodeLoader::loader() { return autoreleased(new YueLaoNodeLoader()); }
