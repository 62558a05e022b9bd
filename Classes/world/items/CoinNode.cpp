/*
 * A coin whose type, assigned from the scene data, selects its sparkle and sound when the shared
 * pick-up reaction runs.
 */
#include "world/items/CoinNode.h"

#include "world/items/ItemPickUp.h"

using namespace engine;

CoinNode* CoinNode::create() { return createAutoreleased(new CoinNode(), &CoinNode::init); }

bool CoinNode::init() {
    if (!ItemObject::init()) return false;
    setGameObjectType(kGameObjectCoin);
    return true;
}

void CoinNode::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    ItemPickUp::standardReaction(this, data, isRedEnvelope() ? ItemPickUp::Sparkle::Red : ItemPickUp::Sparkle::Plain);
}

void CoinNode::playPickUpSound() {
    ItemPickUp::playEffect(isRedEnvelope() ? "hongbao.mp3" : "CoinPickUp.mp3");
}

// An unassigned type of 0 is refused, just like a red envelope.
bool CoinNode::isCanBeEsort() { return coinType_ == 1 || coinType_ == 2 || coinType_ == 4; }

bool CoinNode::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    // Properties meant for another target or under another name are declined and change nothing.
    if (target != this || name != "coinType") return false;
    coinType_ = value.asInt();
    return true;
}
