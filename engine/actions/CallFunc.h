#pragma once
// An instant action that calls back into game code with no arguments (CallFuncN.h passes
// the target node, CallFuncND.h the node and a data pointer).
#include <functional>
#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;   // a copy: a call undoes nothing

protected:
    CallFunc() = default;
    std::function<void()> fn_;
};

}  // namespace engine
