#pragma once
// An instant action that calls back with its target node.
#include <functional>
#include "engine/actions/ActionInstant.h"
#include "engine/actions/CallFunc.h"

namespace engine {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    CallFuncN() = default;
    std::function<void(Node*)> fn_;
};

}  // namespace engine
