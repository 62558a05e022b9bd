#pragma once
// Makes ObstacleScreen nodes for the segment files;
// it also hands the obstacle the timeline manager of the file being read.
#include "world/items/ObstacleLoaderFor.h"
#include "world/items/ObstacleScreen.h"

class ObstacleScreenLoader : public ObstacleLoaderFor<ObstacleScreen> {
public:
    static ObstacleScreenLoader* loader();
};
