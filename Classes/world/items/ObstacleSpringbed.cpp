#include "world/items/ObstacleSpringbed.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

ObstacleSpringbed* ObstacleSpringbed::create() { return createAutoreleased(new ObstacleSpringbed(), &ObstacleSpringbed::init); }

ObstacleSpringbed::~ObstacleSpringbed() {
    // The manager may be held elsewhere too: it must not call back into a gone node.
    if (animationManager_) animationManager_->setAnimationCompletedCallback(nullptr);
}

bool ObstacleSpringbed::init() {
    if (!TimelineObstacle::init()) return false;
    setGameObjectType(kGameObjectSpringbed);
    return true;
}

void ObstacleSpringbed::handleCollisionWith(GameObject* other, void* data) {
    (void)data;
    if (getAlreadyCollised() || !heroWasFalling(other)) return;
    setAlreadyCollised(true);
    if (animationManager_) {
        // Re-arm when the bounce has played; the manager lives no longer than this node.
        animationManager_->setAnimationCompletedCallback([this]() { reset(); });
    }
    runTimeline("springbed");
    resumeSchedulerAndActions();
    ItemPickUp::playItemSound(this, ItemPickUp::Sound::IfMusicOn);
}

void ObstacleSpringbed::playPickUpSound() { ItemPickUp::playEffect("springbed.mp3"); }

void ObstacleSpringbed::reset() {
    TimelineObstacle::reset();
    setAlreadyCollised(false);
}
