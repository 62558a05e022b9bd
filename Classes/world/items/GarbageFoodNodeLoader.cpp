#include "world/items/GarbageFoodNodeLoader.h"

// A fresh autoreleased loader per call; retain it to keep it.
GarbageFoodNodeLoader* GarbageFoodNodeLoader::loader() { return autoreleased(new GarbageFoodNodeLoader()); }
