/*
 * Declares a wrapper that derives from Action directly and keeps no duration of its own, because
 * the real running time depends on the speed.
 */
#pragma once
// Runs an action faster (speed > 1) or slower (speed < 1) than its own timing.
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;

    float getSpeed() const { return speed_; }
    // Applies from the next step on; time already played is not rescaled.
    void setSpeed(float s) { speed_ = s; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    Speed() = default;

private:
    // Set by initWithAction; the other methods use it without a null check.
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

}  // namespace engine
