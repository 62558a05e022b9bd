#pragma once
// Wraps an interval action and feeds it eased time: the base of the curve actions
// (EaseIn.h, EaseSineOut.h, EaseElasticOut.h...), each one curve of Tween.h.
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ActionEase() = default;
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
