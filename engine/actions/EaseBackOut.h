#pragma once
// Overshoots the end a little before settling on it.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;

protected:
    EaseBackOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
