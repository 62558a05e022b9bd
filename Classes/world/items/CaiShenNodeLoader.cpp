#include "world/items/CaiShenNodeLoader.h"

// The loader is autoreleased; a caller that keeps it must retain it.
CaiShenNodeLoader* CaiShenNodeLoader::loader() { return autoreleased(new CaiShenNodeLoader()); }
