/*
 * Keeps one running total of seconds and derives progress, completion and overshoot from it, so
 * resetting that total restarts the action.
 */
#include "engine/actions/ActionInterval.h"
#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration > 0 ? duration : 0;
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    if (dt > 0) elapsed_ += dt;
    float t = 1;
    // With a duration of 2 and steps of 1.5, t is 0.75, then 1 with 1 second of overshoot.
    if (duration_ > 0 && elapsed_ < duration_) t = static_cast<float>(elapsed_ / duration_);
    update(std::max(0.0f, std::min(1.0f, t)));
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_; }

float ActionInterval::getElapsed() const {
    return static_cast<float>(std::min<double>(elapsed_, duration_));
}

float ActionInterval::getOvershoot() const {
    return elapsed_ > duration_ ? static_cast<float>(elapsed_ - duration_) : 0.0f;
}

}  // namespace engine
