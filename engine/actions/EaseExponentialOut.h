#pragma once
// Starts fast and settles exponentially.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;

protected:
    EaseExponentialOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
