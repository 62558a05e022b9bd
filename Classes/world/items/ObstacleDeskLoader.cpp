/*
 * Hands out a new autoreleased loader for ObstacleDesk at each call.
 */
#include "world/items/ObstacleDeskLoader.h"

ObstacleDeskLoader* ObstacleDeskLoader::loader() { return autoreleased(new ObstacleDeskLoader()); }
