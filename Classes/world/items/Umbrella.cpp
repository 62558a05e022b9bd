/*
 * A pick-up item that passes itself and the collision data to the shared ItemPickUp reaction. Its
 * own part is the object type given in init() and the sound.
 */
#include "world/items/Umbrella.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

Umbrella* Umbrella::create() { return createAutoreleased(new Umbrella(), &Umbrella::init); }

bool Umbrella::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectUmbrella);
    return true;
}

void Umbrella::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void Umbrella::playPickUpSound() { ItemPickUp::playEffect("umbrella.mp3"); }
