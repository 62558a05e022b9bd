/*
 * Builds buttons anchored at their centre and runs their handler on activation.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create(Handler handler) {
    return createAutoreleased(new MenuItem(), &MenuItem::initWithCallback, std::move(handler));
}

bool MenuItem::initWithCallback(Handler handler) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    handler_ = std::move(handler);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !handler_) return;
    RefPtr<MenuItem> keep(this);   // the handler may remove the item, or the whole screen
    // Calling a copy lets the handler replace itself through setCallback() without destroying the
    // function that is running.
    Handler h = handler_;
    h(this);
}

Rect MenuItem::rect() const {
    return boundingBox();
}

}  // namespace engine
