/*
 * An item that sets its kind and sends hits to the shared pick-up reaction.
 */
#include "world/items/HeartsCoin.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

HeartsCoin* HeartsCoin::create() { return createAutoreleased(new HeartsCoin(), &HeartsCoin::init); }

bool HeartsCoin::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectHeartsCoin);
    return true;
}

void HeartsCoin::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    // The sparkle is spelled out only because the sound mode is the argument after it.
    ItemPickUp::standardReaction(this, data, ItemPickUp::Sparkle::Plain, ItemPickUp::Sound::Always);
}
