/*
 * Supplies defaults that do nothing and count as done; stop() leaves originalTarget_ set, which
 * the manager uses for lookup.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float dt) { (void)dt; }

void Action::update(float t) { (void)t; }

bool Action::isDone() const { return true; }

Action* Action::clone() const { return nullptr; }

}  // namespace engine
