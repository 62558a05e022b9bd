/*
 * Keeps the wanted absolute angle in end_ and, at each start, turns it into the signed delta that
 * the inherited rotation fields carry.
 */
#include "engine/actions/RotateTo.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    return finishCreate(a, a->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    end_ = angle;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Start within (-360, 360) and turn by at most half a circle.
    start_ = std::fmod(start_, 360.0f);
    float diff = std::fmod(end_ - start_, 360.0f);
    // From 10 to 350 the difference is 340, which becomes -20; from 350 to 10 it is -340, which
    // becomes 20.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    delta_ = diff;
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

}  // namespace engine
