/*
 * An item that supplies its kind and sound and forwards each hit, with its data, to the shared
 * pick-up reaction.
 */
#include "world/items/GoldVoltra.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

GoldVoltra* GoldVoltra::create() { return createAutoreleased(new GoldVoltra(), &GoldVoltra::init); }

bool GoldVoltra::init() {
    // A failed base init is reported before any kind is set.
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectGoldVoltra);
    return true;
}

void GoldVoltra::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void GoldVoltra::playPickUpSound() { ItemPickUp::playEffect("goldVoltra.mp3"); }
