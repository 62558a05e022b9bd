#pragma once
// Bounces against the end like a dropped ball.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;

protected:
    EaseBounceOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
