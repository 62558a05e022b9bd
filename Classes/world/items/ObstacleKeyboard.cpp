#include "world/items/ObstacleKeyboard.h"

#include "hero/Zephyx.h"
#include "world/items/ItemPickUp.h"
#include "world/items/ObstacleTimeline.h"

using namespace engine;

ObstacleKeyboard* ObstacleKeyboard::create() { return createAutoreleased(new ObstacleKeyboard(), &ObstacleKeyboard::init); }

bool ObstacleKeyboard::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectKeyboard);
    return true;
}

static bool heroWasFalling(GameObject* other) {
    Zephyx* hero = dynamic_cast<Zephyx*>(other);
    return hero && hero->getCollsionState() == kZephyxStateFalling;
}

void ObstacleKeyboard::handleCollisionWith(GameObject* other, void* data) {
    (void)data;
    if (getAlreadyCollised() || !heroWasFalling(other)) return;
    setAlreadyCollised(true);
    ObstacleTimeline::run(animationManager_.get(), "disappear", this);
    resumeSchedulerAndActions();   // the timeline's driver must run even if the item was paused
    ItemPickUp::playItemSound(this, ItemPickUp::Sound::IfMusicOn);
}

void ObstacleKeyboard::playPickUpSound() { ItemPickUp::playEffect("keyboard.mp3"); }

void ObstacleKeyboard::reset() {
    ItemObject::reset();
    ObstacleTimeline::run(animationManager_.get(), "Default Timeline", this);
}

void ObstacleKeyboard::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node; (void)loader;
}
