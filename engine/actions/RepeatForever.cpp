/*
 * Steps an inner action and restarts it whenever it is done, passing leftover time to the new run
 * within the same frame.
 */
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* a = new RepeatForever();
    return finishCreate(a, a->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    // Sets target_ before the inner start, as step() needs it for restarts.
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A long frame may span several runs; each gets its share of the time.
    while (inner_->isDone() && target_) {
        float over = inner_->getOvershoot();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length action would be done again at once and keep the loop from ending, so it
        // restarts only once per frame.
        if (inner_->getDuration() <= 0 || over <= 0) break;
        inner_->step(over);
    }
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

}  // namespace engine
