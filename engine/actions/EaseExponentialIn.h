#pragma once
// Starts very slow and speeds up exponentially.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn* clone() const override;

protected:
    EaseExponentialIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
