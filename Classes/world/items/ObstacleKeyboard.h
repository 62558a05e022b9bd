#pragma once
// The keyboard: a hero landing on it breaks it (timeline "disappear") and bounces off.
#include "engine/sceneio/NodeLoaderListener.h"
#include "world/items/TimelineObstacle.h"

class ObstacleKeyboard : public TimelineObstacle, public engine::NodeLoaderListener {
public:
    static ObstacleKeyboard* create();
    bool init() override;
    const char* getClassName() const override { return "ObstacleKeyboard"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    void reset() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    ObstacleKeyboard() = default;
};
