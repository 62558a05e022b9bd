#pragma once
// A timed change of one node over `duration` seconds. step() accumulates time and calls
// update() with t = elapsed / duration clamped to [0, 1]: t reaches exactly 1 at the end,
// and a zero-duration action finishes on its first step. Time past the end is kept as
// overshoot so repeats and sequences hand it on to what runs next.
// Subclasses override update(t) (and startWithTarget to capture their start state).
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);   // negative durations are taken as 0

    void startWithTarget(Node* target) override;   // resets the elapsed time
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const;         // clamped to the duration
    float getOvershoot() const;       // seconds stepped past the end (0 while running)

    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;

private:
    double elapsed_ = 0;      // double so long repeats do not drift
};

}  // namespace engine
