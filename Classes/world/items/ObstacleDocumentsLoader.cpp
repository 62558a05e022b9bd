/*
 * Hands out a new autoreleased loader for ObstacleDocuments at each call.
 */
#include "world/items/ObstacleDocumentsLoader.h"

ObstacleDocumentsLoader* ObstacleDocumentsLoader::loader() { return autoreleased(new ObstacleDocumentsLoader()); }
