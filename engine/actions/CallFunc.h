#pragma once
// Instant actions that call back into game code: CallFunc with nothing, CallFuncN with the
// target node, CallFuncND with the node and a data pointer given at creation.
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
