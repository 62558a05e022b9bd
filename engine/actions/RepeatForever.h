#pragma once
// Runs an interval action again and again until it is removed; the overshoot of each run is
// stepped into the next. A zero-length action runs once per frame.
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    RepeatForever() = default;

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
