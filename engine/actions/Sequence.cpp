/*
 * Plays a list of actions back to back on one target. Initialisation records when each action
 * begins, and their sum becomes the sequence's duration. update turns overall progress into
 * elapsed time, then starts, advances and stops actions from next_ onward, possibly several in one
 * call. next_ only moves forward until startWithTarget resets it.
 */
#include "engine/actions/Sequence.h"
#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Sequence();
    return finishCreate(a, a->initWithActions(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWithActions(ActionList::of(first, second));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    actions_.clear();
    starts_.clear();
    // Summed in double, because adding many float durations would lose precision.
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            log("Sequence: skipping a missing action");
            continue;
        }
        actions_.emplace_back(a);
        starts_.push_back(total);
        total += a->getDuration();
    }
    if (actions_.empty()) {
        log("Sequence: no actions");
        return false;
    }
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    next_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // An action cut off in the middle is stopped too, so it can restore what it changed.
    if (next_ < actions_.size() && currentStarted_) actions_[next_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = target_;
    // With durations 1 and 3, t = 0.5 gives now = 2: the first action ends, and the second gets (2
    // - 1) / 3, about 0.33.
    const double now = static_cast<double>(t) * duration_;
    while (next_ < actions_.size()) {
        FiniteTimeAction* a = actions_[next_].get();
        if (!currentStarted_) {
            a->startWithTarget(target);
            currentStarted_ = true;
        }
        const double d = a->getDuration();
        const double end = starts_[next_] + d;
        // The test on t finishes every remaining action even when rounding leaves now just short
        // of the last end.
        if (t >= 1 || now >= end) {
            // Finished within this step: it ends at exactly 1 and the rest of the time
            // goes on to the next action.
            a->update(1);
            a->stop();
            ++next_;
            currentStarted_ = false;
            continue;
        }
        float local = d > 0 ? static_cast<float>((now - starts_[next_]) / d) : 1.0f;
        // If t drops back before the current action's start, it is held at 0; finished actions are
        // not reopened.
        a->update(local < 0 ? 0 : local);
        break;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return createWithActions(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One action without a reverse, such as RotateTo, makes the whole sequence irreversible.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithActions(reversed);
}

}  // namespace engine
