#pragma once
// Makes ObstacleDocuments nodes for the segment files;
// it also hands the obstacle the timeline manager of the file being read.
#include "world/items/ObstacleLoaderFor.h"
#include "world/items/ObstacleDocuments.h"

class ObstacleDocumentsLoader : public ObstacleLoaderFor<ObstacleDocuments> {
public:
    static ObstacleDocumentsLoader* loader();
};
