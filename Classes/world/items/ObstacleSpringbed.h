#pragma once
// The spring bed: a hero landing on it is thrown up (timeline "springbed"); it re-arms when
// the timeline ends, so it can throw him again in the same pass.
#include "world/items/TimelineObstacle.h"

class ObstacleSpringbed : public TimelineObstacle {
public:
    static ObstacleSpringbed* create();
    ~ObstacleSpringbed() override;
    bool init() override;
    const char* getClassName() const override { return "ObstacleSpringbed"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    void reset() override;

private:
    ObstacleSpringbed() = default;
};
