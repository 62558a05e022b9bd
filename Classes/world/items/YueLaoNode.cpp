/*
 * A pick-up item that leaves its collisions to the shared ItemPickUp reaction, whatever object it
 * met. The class contributes its object type, set once the base init() succeeds, and its sound.
 */
#include "world/items/YueLaoNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

YueLaoNode* YueLaoNode::create() { return createAutoreleased(new YueLaoNode(), &YueLaoNode::init); }

bool YueLaoNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectYueLao);
    return true;
}

void YueLaoNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void YueLaoNode::playPickUpSound() { ItemPickUp::playEffect("yuelao.mp3"); }

