/*
 * Calls a stored function with the target node and a raw data pointer whenever it is updated.
 */
#include "engine/actions/CallFuncND.h"
#include "engine/scene/Node.h"

namespace engine {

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

// Only the pointer is copied, so the data must outlive every clone.
CallFuncND* CallFuncND::clone() const { return create(fn_, data_); }
CallFuncND* CallFuncND::reverse() const { return clone(); }

}  // namespace engine
