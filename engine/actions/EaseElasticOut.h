#pragma once
// Springs past the end and settles; period in the same units as t (0.3 is a good default).
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;

protected:
    EaseElasticOut() = default;
    float ease(float t) const override;
    float period_ = 0.3f;
};

}  // namespace engine
