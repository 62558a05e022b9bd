#pragma once
// Starts slow and speeds up: progress is t to the power of the rate.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    EaseIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
