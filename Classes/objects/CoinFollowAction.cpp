/*
 * Pulls a coin toward a target by a share of the gap left at each step. The gap is measured afresh
 * in world space each time, so the target may move and other actions may shift the coin meanwhile.
 */
#include "objects/CoinFollowAction.h"

#include "engine/scene/Node.h"

using namespace engine;

CoinFollowAction* CoinFollowAction::create(float duration, Node* target) {
    CoinFollowAction* a = new CoinFollowAction();
    if (a->initWithDuration(duration, target)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool CoinFollowAction::initWithDuration(float duration, Node* target) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    target_ = target;
    lastTime_ = 0;
    return true;
}

void CoinFollowAction::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    // A rerun after a stop at 0.6 would otherwise open with a negative step and push the coin
    // away.
    lastTime_ = 0;
}

static Vec2 worldPositionOf(Node* node) {
    Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void CoinFollowAction::update(float t) {
    Node* coin = getTarget();
    if (!coin || !target_) return;
    Vec2 cur = worldPositionOf(coin);
    Vec2 dest = worldPositionOf(target_);
    dest.y += kTargetLift;
    // (1 - lastTime_) damps each pull so one motion alone never reaches the target.
    Vec2 step = (dest - cur) * ((t - lastTime_) * (1 - lastTime_));
    // With updates at 0.5 and 1, the first closes 0.5 * 1 = half the gap, the second 0.5 * 0.5 = a
    // quarter of the rest.
    cur += step;
    Node* parent = coin->getParent();
    coin->setPosition(parent ? parent->convertToNodeSpace(cur) : cur);
    lastTime_ = t;
}

// The copy shares the target pointer, so the target must outlive it too.
CoinFollowAction* CoinFollowAction::clone() const { return create(getDuration(), target_); }
