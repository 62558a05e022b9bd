/*
 * Hands out a new autoreleased loader for ObstacleSpringbed at each call.
 */
#include "world/items/ObstacleSpringbedLoader.h"

ObstacleSpringbedLoader* ObstacleSpringbedLoader::loader() { return autoreleased(new ObstacleSpringbedLoader()); }
