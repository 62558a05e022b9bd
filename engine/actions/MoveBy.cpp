/*
 * Moves a node along a straight line, computing each position from a start point that shifts with
 * outside movement.
 */
#include "engine/actions/MoveBy.h"
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    return finishCreate(a, a->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal, so the first update sees no outside shift.
    startPosition_ = previousPosition_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last step is kept: it shifts our start.
    startPosition_ += target_->getPosition() - previousPosition_;
    // With a delta of 100 from x = 0, t = 0.5 gives 50; if another action then adds 10, t = 1
    // gives 110.
    Vec2 p = startPosition_ + delta_ * t;
    target_->setPosition(p);
    previousPosition_ = p;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, Vec2(-delta_.x, -delta_.y)); }

}  // namespace engine
