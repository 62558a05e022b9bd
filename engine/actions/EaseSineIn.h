#pragma once
// Starts slow along a quarter sine wave.
// Defined with the other curves in ActionEase.cpp.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;

protected:
    EaseSineIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
