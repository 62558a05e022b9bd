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
    ItemPickUp::standardReaction(this, data, false, false);  // its sound ignores the sound-effects switch
}

bool VoltraLogoNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

bool VoltraLogoNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    (void)target; (void)name; (void)value;
    return false;
}
