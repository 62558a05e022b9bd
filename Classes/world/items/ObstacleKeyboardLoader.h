#pragma once
// Makes ObstacleKeyboard nodes for the segment files;
// it also hands the obstacle the timeline manager of the file being read.
#include "world/items/ObstacleLoaderFor.h"
#include "world/items/ObstacleKeyboard.h"

class ObstacleKeyboardLoader : public ObstacleLoaderFor<ObstacleKeyboard> {
public:
    static ObstacleKeyboardLoader* loader();
};
