#pragma once
// Documents: picked up like an item, they stick to the hero's jumps for a while.
#include "engine/base/RefPtr.h"
#include "engine/sceneio/AnimationManager.h"
#include "objects/GameObj.h"

class ObstacleDocuments : public ItemObject {
public:
    static ObstacleDocuments* create();
    bool init() override;
    const char* getClassName() const override { return "ObstacleDocuments"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    void reset() override;

    // The manager of the file that placed the obstacle. Kept with a reference: the
    // obstacle must be able to rewind its timelines whenever its segment comes round.
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }
    void setAnimationManager(engine::AnimationManager* manager) { animationManager_ = manager; }

private:
    ObstacleDocuments() = default;
    engine::RefPtr<engine::AnimationManager> animationManager_;
};
