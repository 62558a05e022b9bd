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

}  // namespace engine
