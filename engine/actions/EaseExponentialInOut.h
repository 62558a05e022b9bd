#pragma once
// Exponential at both ends, fast in the middle.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    EaseExponentialInOut* clone() const override;

protected:
    EaseExponentialInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
