#include "engine/actions/CallFunc.h"
#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void CallFunc::update(float t) {
    (void)t;
    // Keep the callable alive even if it removes this very action.
    auto fn = fn_;
    if (fn) fn();
}

CallFunc* CallFunc::clone() const { return create(fn_); }
CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void CallFuncN::update(float t) {
    (void)t;
    auto fn = fn_;
    if (fn) fn(target_);
}

CallFuncN* CallFuncN::clone() const { return create(fn_); }
CallFuncN* CallFuncN::reverse() const { return clone(); }

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> fn, void* data) {
    auto* a = new CallFuncND();
    a->fn_ = std::move(fn);
    a->data_ = data;
    a->autorelease();
    return a;
}

void CallFuncND::update(float t) {
    (void)t;
    auto fn = fn_;
    if (fn) fn(target_, data_);
}

CallFuncND* CallFuncND::clone() const { return create(fn_, data_); }
CallFuncND* CallFuncND::reverse() const { return clone(); }

}  // namespace engine
