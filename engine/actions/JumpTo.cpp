/*
 * Turns a fixed destination into the delta that JumpBy needs, then leaves the hops to
 * JumpBy::update().
 */
#include "engine/actions/JumpTo.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    return finishCreate(a, a->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    endPosition_ = position;
    // The delta stays zero until the start, when the node's position is known.
    return JumpBy::initWithDuration(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Recomputed on each start, so a repeated run still aims at the same point.
    delta_ = endPosition_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(duration_, endPosition_, height_, jumps_); }

}  // namespace engine
