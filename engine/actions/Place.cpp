/*
 * Sets the target to a stored position in a single update, doing nothing without a target; clones
 * carry the same position.
 */
#include "engine/actions/Place.h"
#include "engine/scene/Node.h"

namespace engine {
#define ENGINE_MAKE(T) static_cast<T*>((new T())->autorelease())

Place* Place::create(const Vec2& position) {
    auto* a = ENGINE_MAKE(Place);
    a->position_ = position;
    return a;
}

void Place::update(float) { if (target_) target_->setPosition(position_); }
Place* Place::clone() const { return create(position_); }

#undef ENGINE_MAKE
}  // namespace engine
