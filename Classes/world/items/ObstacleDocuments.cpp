#include "world/items/ObstacleDocuments.h"

#include "world/items/ItemPickUp.h"
#include "world/items/ObstacleTimeline.h"

using namespace engine;

ObstacleDocuments* ObstacleDocuments::create() { return createAutoreleased(new ObstacleDocuments(), &ObstacleDocuments::init); }

bool ObstacleDocuments::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectDocuments);
    return true;
}

void ObstacleDocuments::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void ObstacleDocuments::playPickUpSound() { ItemPickUp::playEffect("documents.mp3"); }

void ObstacleDocuments::reset() {
    ItemObject::reset();
    ObstacleTimeline::run(animationManager_.get(), "Default Timeline", this);
}
