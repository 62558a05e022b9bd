/*
 * A pick-up item that hands each collision to the shared ItemPickUp reaction, ignoring which
 * object touched it. It adds only its object type, set in init(), and its own sound.
 */
#include "world/items/SilverVoltra.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

SilverVoltra* SilverVoltra::create() { return createAutoreleased(new SilverVoltra(), &SilverVoltra::init); }

bool SilverVoltra::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectSilverVoltra);
    return true;
}

void SilverVoltra::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void SilverVoltra::playPickUpSound() { ItemPickUp::playEffect("silverVoltra.mp3"); }
