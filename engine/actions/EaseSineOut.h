#pragma once
// Ends slow along a quarter sine wave.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;

protected:
    EaseSineOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
