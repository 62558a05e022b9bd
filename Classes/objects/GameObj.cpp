/*
 * Gives world objects their collision box and items their remembered layout position, pick-up
 * sound and pull toward the hero.
 */
#include "objects/GameObj.h"

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "objects/CoinFollowAction.h"

using namespace engine;

Rect GameObject::getBoundingBox() {
    Node* body = getChildByTag(kCollisionChildTag);
    if (!body) {
        ENGINE_ASSERT(false, "gameobjcet getBoundingBox has no tag 1");
        return Rect(convertToWorldSpace(Vec2()), Size());
    }
    Rect box = body->boundingBox();
    // A child box at (10, 5) in an unscaled, unrotated object at world (100, 200) gives the origin
    // (110, 205).
    Vec2 origin = convertToWorldSpace(box.origin);
    return Rect(origin, box.size);
}

Vec2 GameObject::getRealPos() { return getPosition(); }

void GameObject::reset() { setVisible(true); }

void ItemObject::onEnter() {
    GameObject::onEnter();
    // An item that was moved and enters again must not have its layout position overwritten.
    if (!initPosSeted_) {
        initPos_ = getPosition();
        initPosSeted_ = true;
    }
}

void ItemObject::handleEsort(GameObject* other, void* data) {
    (void)data;
    if (getGameObjectType() != kGameObjectCoin) return;
    // Only the hero has a target: any other object draws nothing.
    Node* sprite = other ? other->getEsortTarget() : nullptr;
    if (!sprite) return;
    // Each call adds another 1.5 second pull beside those still running.
    runAction(CoinFollowAction::create(1.5f, sprite));
}

void ItemObject::playPickUpSound() { Audio::getInstance()->playEffect("CoinPickUp.mp3"); }
