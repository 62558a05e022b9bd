#include "world/items/ObstacleSpringbed.h"

#include "hero/Zephyx.h"
#include "world/items/ItemPickUp.h"
#include "world/items/ObstacleTimeline.h"

using namespace engine;

ObstacleSpringbed* ObstacleSpringbed::create() { return createAutoreleased(new ObstacleSpringbed(), &ObstacleSpringbed::init); }

ObstacleSpringbed::~ObstacleSpringbed() {
    // The manager may be held elsewhere too: it must not call back into a gone node.
    if (animationManager_) animationManager_->setAnimationCompletedCallback(nullptr);
}

bool ObstacleSpringbed::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectSpringbed);
    return true;
}

static bool heroWasFalling(GameObject* other) {
    Zephyx* hero = dynamic_cast<Zephyx*>(other);
    return hero && hero->getCollsionState() == kZephyxStateFalling;
}

void ObstacleSpringbed::handleCollisionWith(GameObject* other, void* data) {
    (void)data;
    if (getAlreadyCollised() || !heroWasFalling(other)) return;
    setAlreadyCollised(true);
    if (animationManager_) {
        // Re-arm when the bounce has played; the manager lives no longer than this node.
        animationManager_->setAnimationCompletedCallback([this]() { reset(); });
    }
    ObstacleTimeline::run(animationManager_.get(), "springbed", this);
    resumeSchedulerAndActions();
    ItemPickUp::playItemSound(this, ItemPickUp::Sound::IfMusicOn);
}

void ObstacleSpringbed::playPickUpSound() { ItemPickUp::playEffect("springbed.mp3"); }

void ObstacleSpringbed::reset() {
    ItemObject::reset();
    setAlreadyCollised(false);
}
