#pragma once
// The screen: a hero landing on it breaks it (timeline "disappear") and bounces off.
#include "engine/sceneio/NodeLoaderListener.h"
#include "world/items/TimelineObstacle.h"

class ObstacleScreen : public TimelineObstacle, public engine::NodeLoaderListener {
public:
    static ObstacleScreen* create();
    bool init() override;
    const char* getClassName() const override { return "ObstacleScreen"; }
    void handleCollisionWith(GameObject* other, void* data) override;

    void reset() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    ObstacleScreen() = default;
};
