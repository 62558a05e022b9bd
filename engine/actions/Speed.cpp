/*
 * Wraps an interval action and multiplies each time step before passing it on. Starting, stopping
 * and the test for completion are forwarded to the inner action, which does all the work on the
 * node.
 */
#include "engine/actions/Speed.h"
#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    auto* a = new Speed();
    return finishCreate(a, a->initWithAction(action, speed));
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) {
        log("Speed: no action");
        return false;
    }
    inner_ = action;
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// At speed 2, a step of 0.1 advances the inner action by 0.2.
void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

Speed* Speed::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy, speed_) : nullptr;
}

}  // namespace engine
