/*
 * An item with its own kind and sound, whose hits are passed with their data to the shared pick-up
 * reaction.
 */
#include "world/items/FuXingNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

FuXingNode* FuXingNode::create() { return createAutoreleased(new FuXingNode(), &FuXingNode::init); }

bool FuXingNode::init() {
    // If the base fails, init stops before setting the kind.
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectFuXing);
    return true;
}

void FuXingNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void FuXingNode::playPickUpSound() { ItemPickUp::playEffect("fuxing.mp3"); }

