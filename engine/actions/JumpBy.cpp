/*
 * Adds a parabola to a straight move, working from the start position on each update instead of
 * adding up small steps.
 */
#include "engine/actions/JumpBy.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    return finishCreate(a, a->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // Zero or negative counts become one hop.
    jumps_ = jumps > 0 ? jumps : 1;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Equal values make the first update see no outside movement.
    startPosition_ = previousPosition_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    float frac = std::fmod(t * jumps_, 1.0f);
    if (t >= 1) frac = 0;   // land exactly, whatever fmod's rounding
    // With 2 jumps at t = 0.25, frac is 0.5 and 4 * 0.5 * 0.5 = 1, the full height.
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    float x = delta_.x * t;
    // Movement by others since the last update shifts the whole path.
    startPosition_ += target_->getPosition() - previousPosition_;
    Vec2 p = startPosition_ + Vec2(x, y);
    target_->setPosition(p);
    previousPosition_ = p;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const {
    return create(duration_, Vec2(-delta_.x, -delta_.y), height_, jumps_);
}

}  // namespace engine
