/*
 * Hands out a new autoreleased loader for ObstacleKeyboard at each call.
 */
#include "world/items/ObstacleKeyboardLoader.h"

ObstacleKeyboardLoader* ObstacleKeyboardLoader::loader() { return autoreleased(new ObstacleKeyboardLoader()); }
