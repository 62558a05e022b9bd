#pragma once
// Documents: picked up like an item, they stick to the hero's jumps for a while.
#include "world/items/TimelineObstacle.h"

class ObstacleDocuments : public TimelineObstacle {
public:
    static ObstacleDocuments* create();
    bool init() override;
    const char* getClassName() const override { return "ObstacleDocuments"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    void reset() override;

private:
    ObstacleDocuments() = default;
};
