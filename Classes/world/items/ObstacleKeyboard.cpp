/*
 * An obstacle that breaks once under a falling hero by playing a timeline, and returns to its
 * default timeline on reset.
 */
#include "world/items/ObstacleKeyboard.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

ObstacleKeyboard* ObstacleKeyboard::create() { return createAutoreleased(new ObstacleKeyboard(), &ObstacleKeyboard::init); }

bool ObstacleKeyboard::init() {
    if (!TimelineObstacle::init()) return false;
    setGameObjectType(kGameObjectKeyboard);
    return true;
}

void ObstacleKeyboard::handleCollisionWith(GameObject* other, void* data) {
    (void)data;
    // A hero who was not falling leaves the flag unset, so a later landing can still break it.
    // Once set, further contacts cannot restart the timeline.
    if (getAlreadyCollised() || !heroWasFalling(other)) return;
    setAlreadyCollised(true);
    runTimeline("disappear");
    resumeSchedulerAndActions();   // the timeline's driver must run even if the item was paused
    ItemPickUp::playItemSound(this, ItemPickUp::Sound::IfMusicOn);
}

void ObstacleKeyboard::playPickUpSound() { ItemPickUp::playEffect("keyboard.mp3"); }

void ObstacleKeyboard::reset() {
    TimelineObstacle::reset();
    runTimeline("Default Timeline");
}

void ObstacleKeyboard::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node; (void)loader;
}
