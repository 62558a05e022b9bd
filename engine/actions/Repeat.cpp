/*
 * Maps its own progress onto a row of inner runs, with completed_ counting those finished. Each
 * run gets a start, a final update at 1 and a stop before the next begins.
 */
#include "engine/actions/Repeat.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* a = new Repeat();
    return finishCreate(a, a->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    return ActionInterval::initWithDuration(action->getDuration() * times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // Stops the inner action only if a run is still open; with zero times none was ever started.
    if (completed_ < times_) inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = target_;
    const double d = inner_->getDuration();
    const double now = static_cast<double>(t) * duration_;
    unsigned int reached = times_;
    // At the end, or with a zero-length inner action, all runs are due at once, which also avoids
    // dividing by zero.
    if (t < 1 && d > 0) {
        double runs = std::floor(now / d);
        reached = runs < times_ ? static_cast<unsigned int>(runs) : times_;
    }
    // Finish every run that ended within this step, restarting for the next one.
    while (completed_ < reached) {
        inner_->update(1);
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target);
    }
    if (completed_ < times_) {
        // With 3 runs of 2 seconds, t = 0.75 gives now = 4.5, so two runs finish and the third
        // gets (4.5 - 4) / 2 = 0.25.
        float local = static_cast<float>((now - completed_ * d) / d);
        inner_->update(local < 0 ? 0 : (local > 1 ? 1 : local));
    }
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

}  // namespace engine
