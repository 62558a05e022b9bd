/*
 * A placeholder item that behaves by the kind given to create(). The first hit marks it spent and
 * hides it; later hits, and hits on a desk, return early.
 */
#include "world/StandInItem.h"

#include "engine/sceneio/PropertyValue.h"

using namespace engine;

StandInItem* StandInItem::create(GameObjectType kind) {
    return createAutoreleased(new StandInItem(), &StandInItem::initWithKind, kind);
}

bool StandInItem::initWithKind(GameObjectType kind) {
    if (!ItemObject::init()) return false;
    setGameObjectType(kind);
    return true;
}

void StandInItem::handleCollisionWith(GameObject* other, void* data) {
    (void)other;
    (void)data;
    if (getGameObjectType() == kGameObjectDesk || getAlreadyCollised()) return;
    setAlreadyCollised(true);
    setVisible(false);
}

bool StandInItem::isCanBeEsort() {
    // Kinds other than coins can be attracted; a coin whose type is still 0 cannot.
    if (getGameObjectType() != kGameObjectCoin) return true;
    return coinType_ == 1 || coinType_ == 2 || coinType_ == 4;
}

bool StandInItem::onAssignCustomProperty(Ref* target, const std::string& name, const PropertyValue& value) {
    // Declining a property by returning false leaves coinType_ as it was.
    if (target != this || name != "coinType") return false;
    coinType_ = value.asInt();
    return true;
}
