#pragma once
// What the obstacles that play timelines share (the screen, the keyboard, the documents,
// the spring bed): the timeline manager of the scene file that placed them, and running
// its timelines by name. Each kind stays a class of its own.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/sceneio/AnimationManager.h"
#include "objects/GameObj.h"

class TimelineObstacle : public ItemObject {
public:
    // Kept with a reference: the obstacle must be able to rewind its timelines whenever
    // its segment comes round.
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }
    void setAnimationManager(engine::AnimationManager* manager) { animationManager_ = manager; }

protected:
    TimelineObstacle() = default;
    // Logs instead of failing when the manager or the timeline is missing (the obstacle's
    // file must provide them).
    bool runTimeline(const std::string& name);
    // Whether the hero came down on it: only a falling hero breaks or springs an obstacle.
    static bool heroWasFalling(GameObject* other);

    engine::RefPtr<engine::AnimationManager> animationManager_;
};
