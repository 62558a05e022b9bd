/*
 * Hands out a new autoreleased loader for RedBombNode at each call.
 */
#include "world/items/RedBombNodeLoader.h"

RedBombNodeLoader* RedBombNodeLoader::loader() { return autoreleased(new RedBombNodeLoader()); }
