#include "world/items/FuXingNodeLoader.h"

// Hands over an autoreleased loader, which the caller must retain to keep.
FuXingNodeLoader* FuXingNodeLoader::loader() { return autoreleased(new FuXingNodeLoader()); }
