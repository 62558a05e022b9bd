#pragma once
// An action with a known duration in seconds (0 for instant actions).
#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

    FiniteTimeAction* clone() const override { return nullptr; }
    // The action that undoes this one (autoreleased), or nullptr when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    FiniteTimeAction() = default;
    float duration_ = 0;
};

}  // namespace engine
