/*
 * Runs a group of actions side by side on one target. All are started together, and update gives
 * each its own progress from the shared elapsed time. finished_ runs parallel to actions_ and
 * records which ones have been stopped, so that update and stop() leave those alone.
 */
#include "engine/actions/Spawn.h"
#include <algorithm>
#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Spawn();
    return finishCreate(a, a->initWithActions(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWithActions(ActionList::of(first, second));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    actions_.clear();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            log("Spawn: skipping a missing action");
            continue;
        }
        actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    if (actions_.empty()) {
        log("Spawn: no actions");
        return false;
    }
    finished_.assign(actions_.size(), false);
    return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared again so that the same group can be replayed.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Actions that ended early were already stopped in update and must not be stopped twice.
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        const double d = actions_[i]->getDuration();
        // With durations 1 and 4, t = 0.5 gives now = 2: the first gets 1, the second 0.5. A zero
        // duration goes straight to 1, which avoids dividing by zero.
        float local = (t >= 1 || d <= 0 || now >= d) ? 1.0f : static_cast<float>(now / d);
        actions_[i]->update(local);
        if (local >= 1) {
            // Set before the stop call, so a nested stop() of this group skips the action.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return createWithActions(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& a : actions_) {
        FiniteTimeAction* r = a->reverse();
        // A single action that cannot be reversed rules out reversing the group.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithActions(reversed);
}

}  // namespace engine
