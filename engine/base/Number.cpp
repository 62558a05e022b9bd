#include "engine/base/Number.h"

namespace engine {

namespace {
template <typename T, typename V>
T* boxed(V v) {
    auto* obj = new T(v);
    obj->autorelease();
    return obj;
}
}  // namespace

Integer* Integer::create(int v) { return boxed<Integer>(v); }
Float* Float::create(float v) { return boxed<Float>(v); }
Double* Double::create(double v) { return boxed<Double>(v); }
Bool* Bool::create(bool v) { return boxed<Bool>(v); }

}  // namespace engine
