/*
 * An item that only sets its kind and names its sound; a hit goes to the shared pick-up reaction.
 */
#include "world/items/CaiShenNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

CaiShenNode* CaiShenNode::create() { return createAutoreleased(new CaiShenNode(), &CaiShenNode::init); }

bool CaiShenNode::init() {
    // The kind is set only after the base init succeeds.
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectCaiShen);
    return true;
}

void CaiShenNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data);
}

void CaiShenNode::playPickUpSound() { ItemPickUp::playEffect("caishen.mp3"); }

