#include "world/items/CaiShenNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

CaiShenNode* CaiShenNode::create() { return createAutoreleased(new CaiShenNode(), &CaiShenNode::init); }

bool CaiShenNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectCaiShen);
    return true;
}

void CaiShenNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data, false, true);
}

void CaiShenNode::playPickUpSound() { ItemPickUp::playEffect("caishen.mp3"); }

bool CaiShenNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

bool CaiShenNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    (void)target; (void)name; (void)value;
    return false;
}
