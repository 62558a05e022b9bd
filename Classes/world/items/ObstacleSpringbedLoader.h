#pragma once
// Makes ObstacleSpringbed nodes for the segment files;
// it also hands the obstacle the timeline manager of the file being read.
#include "world/items/ObstacleLoaderFor.h"
#include "world/items/ObstacleSpringbed.h"

class ObstacleSpringbedLoader : public ObstacleLoaderFor<ObstacleSpringbed> {
public:
    static ObstacleSpringbedLoader* loader();
};
