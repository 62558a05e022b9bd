#pragma once
// Loader of an obstacle that plays timelines: besides making the obstacle, it hands over
// the timeline manager of the file being read (the obstacle's own embedded file).
#include "engine/sceneio/NodeLoader.h"
#include "engine/sceneio/SceneReader.h"

template <typename T>
class ObstacleLoaderFor : public engine::NodeLoaderFor<T> {
public:
    engine::Node* createNode(engine::Node* parent, engine::SceneReader* reader) override {
        (void)parent;
        T* obstacle = T::create();
        if (obstacle && reader) obstacle->setAnimationManager(reader->getAnimationManager());
        return obstacle;
    }
};
