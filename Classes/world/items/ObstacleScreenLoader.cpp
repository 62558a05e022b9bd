/*
 * Hands out a new autoreleased loader for ObstacleScreen at each call.
 */
#include "world/items/ObstacleScreenLoader.h"

ObstacleScreenLoader* ObstacleScreenLoader::loader() { return autoreleased(new ObstacleScreenLoader()); }
