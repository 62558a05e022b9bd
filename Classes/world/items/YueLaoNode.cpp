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
    ItemPickUp::standardReaction(this, data, false, true);
}

void YueLaoNode::playPickUpSound() { ItemPickUp::playEffect("yuelao.mp3"); }

bool YueLaoNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

bool YueLaoNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    (void)target; (void)name; (void)value;
    return false;
}
