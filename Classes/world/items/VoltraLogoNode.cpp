/*
 * Passes its collisions to the shared ItemPickUp reaction with the plain sparkle and the
 * always-sound option spelled out, and defines no pick-up sound of its own.
 */
#include "world/items/VoltraLogoNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

VoltraLogoNode* VoltraLogoNode::create() { return createAutoreleased(new VoltraLogoNode(), &VoltraLogoNode::init); }

bool VoltraLogoNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectVoltraLogo);
    return true;
}

void VoltraLogoNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data, ItemPickUp::Sparkle::Plain, ItemPickUp::Sound::Always);
}

