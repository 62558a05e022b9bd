/*
 * An item that gives ItemObject its kind and sound and leaves the outcome of a hit to the shared
 * pick-up reaction.
 */
#include "world/items/FemaleBoss.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

FemaleBoss* FemaleBoss::create() { return createAutoreleased(new FemaleBoss(), &FemaleBoss::init); }

bool FemaleBoss::init() {
    // Without a working base the kind stays unset.
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectFemaleBoss);
    return true;
}

void FemaleBoss::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void FemaleBoss::playPickUpSound() { ItemPickUp::playEffect("boss.mp3"); }
