/*
 * Blends a node's colour channel by channel from what it was at start to a fixed colour, computing
 * each frame from the saved start colour.
 */
#include "engine/actions/TintTo.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    return finishCreate(a, a->initWithDuration(duration, Color3B(r, g, b)));
}

bool TintTo::initWithDuration(float duration, const Color3B& to) {
    to_ = to;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    auto mix = [t](uint8_t a, uint8_t b) {
        // From 200 to 100 at t = 0.25 gives 175. Rounding to nearest avoids the downward bias of a
        // plain cast, and the result fits a byte while t stays within 0 to 1.
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

}  // namespace engine
