/*
 * Makes the target visible on update whatever the progress value, does nothing without a target,
 * and reverses into a Hide action.
 */
#include "engine/actions/Show.h"
#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {
#define ENGINE_MAKE(T) static_cast<T*>((new T())->autorelease())

Show* Show::create() { return ENGINE_MAKE(Show); }
void Show::update(float) { if (target_) target_->setVisible(true); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

#undef ENGINE_MAKE
}  // namespace engine
