/*
 * Creates boxed values that are already autoreleased, so a caller that keeps one must retain it,
 * and narrows 64-bit integers to int on request.
 */
#include "engine/base/Number.h"
#include <climits>

namespace engine {

namespace {
template <typename T, typename V>
T* boxed(V v) {
    auto* obj = new T(v);
    obj->autorelease();
    return obj;
}
}  // namespace

Integer* Integer::create(int64_t v) { return boxed<Integer>(v); }

bool Integer::intValue(int* out) const {
    // 2147483648 is one past INT_MAX and is refused.
    if (v_ < INT_MIN || v_ > INT_MAX) return false;
    *out = static_cast<int>(v_);
    return true;
}
Float* Float::create(float v) { return boxed<Float>(v); }
Double* Double::create(double v) { return boxed<Double>(v); }
Bool* Bool::create(bool v) { return boxed<Bool>(v); }

}  // namespace engine
