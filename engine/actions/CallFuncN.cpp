/*
 * Passes the target node to a stored callback when updated; copies and reverses carry the same
 * callback.
 */
#include "engine/actions/CallFuncN.h"
#include "engine/scene/Node.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void CallFuncN::update(float t) {
    (void)t;
    // Calling a copy keeps the callable alive even if fn_ changes during the call.
    auto fn = fn_;
    if (fn) fn(target_);
}

CallFuncN* CallFuncN::clone() const { return create(fn_); }
CallFuncN* CallFuncN::reverse() const { return clone(); }

}  // namespace engine
