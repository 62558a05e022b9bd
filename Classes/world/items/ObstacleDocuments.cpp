/*
 * An obstacle that vanishes through the standard pick-up reaction and plays its default timeline
 * again on reset.
 */
#include "world/items/ObstacleDocuments.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

ObstacleDocuments* ObstacleDocuments::create() { return createAutoreleased(new ObstacleDocuments(), &ObstacleDocuments::init); }

bool ObstacleDocuments::init() {
    if (!TimelineObstacle::init()) return false;
    setGameObjectType(kGameObjectDocuments);
    return true;
}

// Unlike the keyboard and screen, it reacts whichever way the hero was moving.
void ObstacleDocuments::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void ObstacleDocuments::playPickUpSound() { ItemPickUp::playEffect("documents.mp3"); }

void ObstacleDocuments::reset() {
    TimelineObstacle::reset();
    // Started after the base class has done its own reset.
    runTimeline("Default Timeline");
}
