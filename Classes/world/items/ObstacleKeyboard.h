#pragma once
// The keyboard: a hero landing on it breaks it (timeline "disappear") and bounces off.
#include "engine/base/RefPtr.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/NodeLoaderListener.h"
#include "objects/GameObj.h"

class ObstacleKeyboard : public ItemObject, public engine::NodeLoaderListener {
public:
    static ObstacleKeyboard* create();
    bool init() override;
    const char* getClassName() const override { return "ObstacleKeyboard"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    void reset() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The manager of the file that placed the obstacle. Kept with a reference: the
    // obstacle must be able to rewind its timelines whenever its segment comes round.
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }
    void setAnimationManager(engine::AnimationManager* manager) { animationManager_ = manager; }

private:
    ObstacleKeyboard() = default;
    engine::RefPtr<engine::AnimationManager> animationManager_;
};
