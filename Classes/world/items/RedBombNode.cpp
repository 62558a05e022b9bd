#include "world/items/RedBombNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

RedBombNode* RedBombNode::create() { return createAutoreleased(new RedBombNode(), &RedBombNode::init); }

bool RedBombNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectRedBomb);
    return true;
}

void RedBombNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data, false, false);  // its sound ignores the sound-effects switch
}

bool RedBombNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

bool RedBombNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    (void)target; (void)name; (void)value;
    return false;
}
