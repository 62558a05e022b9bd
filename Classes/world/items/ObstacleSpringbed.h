#pragma once
// The spring bed: a hero landing on it is thrown up (timeline "springbed"); it re-arms when
// the timeline ends, so it can throw him again in the same pass.
#include "engine/base/RefPtr.h"
#include "engine/sceneio/AnimationManager.h"
#include "objects/GameObj.h"

class ObstacleSpringbed : public ItemObject {
public:
    static ObstacleSpringbed* create();
    ~ObstacleSpringbed() override;
    bool init() override;
    const char* getClassName() const override { return "ObstacleSpringbed"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    void reset() override;

    // The manager of the file that placed the obstacle. Kept with a reference: the
    // obstacle must be able to rewind its timelines whenever its segment comes round.
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }
    void setAnimationManager(engine::AnimationManager* manager) { animationManager_ = manager; }

private:
    ObstacleSpringbed() = default;
    engine::RefPtr<engine::AnimationManager> animationManager_;
};
