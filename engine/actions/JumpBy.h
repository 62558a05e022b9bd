#pragma once
// Parabolic hops: over the duration the node moves by delta and makes `jumps` hops of the
// given height. At time t the offset from the start is
//   x = delta.x * t,  y = height * 4 * f * (1 - f) + delta.y * t,  f = fmod(t * jumps, 1).
// Moves made by other actions while the jump runs are carried along. update() is virtual
// so game jumps can reshape the curve and reuse the bookkeeping here.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

    const Vec2& getDelta() const { return delta_; }
    float getHeight() const { return height_; }
    int getJumps() const { return jumps_; }

protected:
    JumpBy() = default;
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

}  // namespace engine
