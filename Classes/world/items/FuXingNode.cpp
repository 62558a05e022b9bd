#include "world/items/FuXingNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

FuXingNode* FuXingNode::create() { return createAutoreleased(new FuXingNode(), &FuXingNode::init); }

bool FuXingNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectFuXing);
    return true;
}

void FuXingNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data, false, true);
}

void FuXingNode::playPickUpSound() { ItemPickUp::playEffect("fuxing.mp3"); }

bool FuXingNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

bool FuXingNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    (void)target; (void)name; (void)value;
    return false;
}
