#pragma once
// An eased action whose curve has a rate (a power of t): the base of EaseIn, EaseOut and
// EaseInOut.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    EaseRateAction() = default;
    float rate_ = 2;
};

}  // namespace engine
