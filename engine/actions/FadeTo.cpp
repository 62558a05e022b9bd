/*
 * Interpolates opacity in a straight line from the value read at start to the stored end value.
 */
#include "engine/actions/FadeTo.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    return finishCreate(a, a->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not at creation, so earlier actions in a sequence count.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    float v = from_ + (static_cast<float>(to_) - from_) * t;
    // Rounds rather than truncates: from 0 to 255 at t = 0.5, 127.5 becomes 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

}  // namespace engine
