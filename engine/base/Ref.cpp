#include "engine/base/Ref.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace detail {
// Implemented by the pool: drops entries that would outlive the object.
bool forgetPooledObject(const Ref* obj);
}

Ref::~Ref() {
    // A count above one means someone still holds a reference to what is being deleted.
    ENGINE_ASSERT(refCount_ <= 1, "Ref deleted while still referenced");
    if (detail::forgetPooledObject(this)) {
        ENGINE_ASSERT(false, "Ref deleted while still in the autorelease pool (over-released)");
    }
}

void Ref::retain() {
    ENGINE_ASSERT(refCount_ > 0, "retain of a freed object");
    ++refCount_;
}

void Ref::release() {
    if (refCount_ == 0) {
        ENGINE_ASSERT(false, "release of a freed object");
        return;
    }
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
