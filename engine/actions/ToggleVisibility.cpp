/*
 * Flips the target's visible flag on each update, so a second call puts it back.
 */
#include "engine/actions/ToggleVisibility.h"
#include "engine/scene/Node.h"

namespace engine {
#define ENGINE_MAKE(T) static_cast<T*>((new T())->autorelease())

ToggleVisibility* ToggleVisibility::create() { return ENGINE_MAKE(ToggleVisibility); }
void ToggleVisibility::update(float) { if (target_) target_->setVisible(!target_->isVisible()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// A toggle undoes itself, so its reverse is another toggle.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

#undef ENGINE_MAKE
}  // namespace engine
