#include "engine/actions/RemoveSelf.h"
#include "engine/scene/Node.h"

namespace engine {
#define ENGINE_MAKE(T) static_cast<T*>((new T())->autorelease())

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = ENGINE_MAKE(RemoveSelf);
    a->cleanup_ = cleanup;
    return a;
}

void RemoveSelf::update(float) {
    // The manager keeps the target alive until the end of its pass, so this is safe
    // even though cleanup removes this very action.
    if (target_) target_->removeFromParent(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

#undef ENGINE_MAKE
}  // namespace engine
