#include "world/items/CoinNodeLoader.h"

// Autoreleased, so retain the loader to keep it past the pool's drain.
CoinNodeLoader* CoinNodeLoader::loader() { return autoreleased(new CoinNodeLoader()); }
