#include "world/items/GoldVoltraLoader.h"

// The new loader is autoreleased, so the caller does not release it.
GoldVoltraLoader* GoldVoltraLoader::loader() { return autoreleased(new GoldVoltraLoader()); }
