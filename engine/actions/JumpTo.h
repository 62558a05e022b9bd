/*
 * Declares a JumpBy that stores its destination and derives the delta at start.
 */
#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/JumpBy.h"
#include "engine/base/Geometry.h"

namespace engine {

// Jumps to an absolute position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    // The point to return to is unknown until the action starts, so no reverse is offered.
    JumpTo* reverse() const override { return nullptr; }

protected:
    JumpTo() = default;
    Vec2 endPosition_;
};

}  // namespace engine
