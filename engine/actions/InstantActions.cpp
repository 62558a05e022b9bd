/*
 * Implements one-shot changes to a node's visibility, position or parent. Each create() returns an
 * autoreleased action, and the change happens in update(), which ignores the time and does nothing
 * without a target.
 */
#include "engine/actions/InstantActions.h"
#include "engine/scene/Node.h"

namespace engine {
// The cast restores the concrete type after autorelease(), so the factories can set fields on the
// result.
#define ENGINE_MAKE(T) static_cast<T*>((new T())->autorelease())

Show* Show::create() { return ENGINE_MAKE(Show); }
void Show::update(float) { if (target_) target_->setVisible(true); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return ENGINE_MAKE(Hide); }
void Hide::update(float) { if (target_) target_->setVisible(false); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return ENGINE_MAKE(ToggleVisibility); }
// Reads the state at the moment it runs, so the result depends on what earlier actions did.
void ToggleVisibility::update(float) { if (target_) target_->setVisible(!target_->isVisible()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// A second toggle undoes the first, so the reverse is the same kind of action.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
    auto* a = ENGINE_MAKE(Place);
    a->position_ = position;
    return a;
}
void Place::update(float) { if (target_) target_->setPosition(position_); }
Place* Place::clone() const { return create(position_); }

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

}  // namespace engine
