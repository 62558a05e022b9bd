#pragma once
#include "engine/scene/Touch.h"

namespace engine {

// Receives single touches from the TouchDispatcher. Returning true from onTouchBegan
// claims the touch: the rest of it (moved, ended, cancelled) comes to this delegate, and
// if the delegate swallows, no lower-priority delegate sees the touch at all.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) { (void)touch; return false; }
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

}  // namespace engine
