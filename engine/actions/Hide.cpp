/*
 * Makes the target invisible on update, doing nothing without a target; the reverse is a Show,
 * whatever the earlier visibility was.
 */
#include "engine/actions/Hide.h"
#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {
#define ENGINE_MAKE(T) static_cast<T*>((new T())->autorelease())

Hide* Hide::create() { return ENGINE_MAKE(Hide); }
void Hide::update(float) { if (target_) target_->setVisible(false); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

#undef ENGINE_MAKE
}  // namespace engine
