/*
 * An item that differs from its siblings in kind and sound only; a hit runs the same shared
 * pick-up reaction.
 */
#include "world/items/GarbageFoodNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

GarbageFoodNode* GarbageFoodNode::create() { return createAutoreleased(new GarbageFoodNode(), &GarbageFoodNode::init); }

bool GarbageFoodNode::init() {
    // The base init comes first, and its failure is passed on.
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectGarbageFood);
    return true;
}

void GarbageFoodNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void GarbageFoodNode::playPickUpSound() { ItemPickUp::playEffect("GarbageFood.mp3"); }

