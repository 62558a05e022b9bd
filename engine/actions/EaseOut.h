#pragma once
// Starts fast and slows down towards the end; the mirror of EaseIn.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    EaseOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
