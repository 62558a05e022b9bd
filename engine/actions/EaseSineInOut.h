#pragma once
// Slow at both ends along half a sine wave.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;

protected:
    EaseSineInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
