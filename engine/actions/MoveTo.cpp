/*
 * Converts an absolute destination into a delta at start and lets MoveBy::update() do the moving.
 */
#include "engine/actions/MoveTo.h"
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    return finishCreate(a, a->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    endPosition_ = position;
    // Bypasses MoveBy's version, as there is no delta to store yet.
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Measured anew on each start, from where the node is then.
    delta_ = endPosition_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, endPosition_); }

}  // namespace engine
