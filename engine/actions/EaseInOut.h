#pragma once
// Slow at both ends, fast in the middle, with the given rate.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    EaseInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
