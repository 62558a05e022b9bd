#pragma once
// Makes ObstacleDesk nodes for the segment files (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "world/items/ObstacleDesk.h"

class ObstacleDeskLoader : public engine::NodeLoaderFor<ObstacleDesk> {
public:
    static ObstacleDeskLoader* loader();
};
