#pragma once
// An instant action that calls back with its target node and a data pointer given at creation.
#include <functional>
#include "engine/actions/ActionInstant.h"
#include "engine/actions/CallFunc.h"

namespace engine {

class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> fn, void* data);
    void update(float t) override;
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;

protected:
    CallFuncND() = default;
    std::function<void(Node*, void*)> fn_;
    void* data_ = nullptr;
};

}  // namespace engine
