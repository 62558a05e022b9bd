/*
 * An item that takes the standard pick-up reaction with its defaults: a plain sparkle, and its
 * sound only while music is on.
 */
#include "world/items/MaleBoss.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

MaleBoss* MaleBoss::create() { return createAutoreleased(new MaleBoss(), &MaleBoss::init); }

bool MaleBoss::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectMaleBoss);
    return true;
}

// Ignores who touched it; data is the segment that draws the sparkle.
void MaleBoss::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void MaleBoss::playPickUpSound() { ItemPickUp::playEffect("boss.mp3"); }
