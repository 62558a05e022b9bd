#include "world/items/FemaleBossLoader.h"

// Each call makes a new autoreleased loader; nothing is shared between calls.
FemaleBossLoader* FemaleBossLoader::loader() { return autoreleased(new FemaleBossLoader()); }
