#include "world/items/GarbageFoodNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

GarbageFoodNode* GarbageFoodNode::create() { return createAutoreleased(new GarbageFoodNode(), &GarbageFoodNode::init); }

bool GarbageFoodNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectGarbageFood);
    return true;
}

void GarbageFoodNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data, false, true);
}

void GarbageFoodNode::playPickUpSound() { ItemPickUp::playEffect("GarbageFood.mp3"); }

bool GarbageFoodNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

bool GarbageFoodNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    (void)target; (void)name; (void)value;
    return false;
}
