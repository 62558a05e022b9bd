#include "world/items/ObstacleDesk.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

ObstacleDesk* ObstacleDesk::create() { return createAutoreleased(new ObstacleDesk(), &ObstacleDesk::init); }

bool ObstacleDesk::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectDesk);
    return true;
}

void ObstacleDesk::handleCollisionWith(GameObject* other, void* data) {
    (void)other; (void)data;
    ItemPickUp::playItemSound(this, true);
}

void ObstacleDesk::playPickUpSound() { ItemPickUp::playEffect("desk.mp3"); }
