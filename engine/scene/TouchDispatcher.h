#pragma once
// Targeted single-touch delegates, served by priority (lower first, stable among equals).
// A delegate that returns true from onTouchBegan claims the touch and gets its moves and
// end; a swallowing claimer hides the touch from every delegate after it. Adding or
// removing delegates during dispatch is safe; a removed delegate gets nothing more.
#include <vector>
#include "engine/base/Geometry.h"

namespace engine {
class Touch;
class TouchDelegate;

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;
    size_t getDelegateCount() const;

    // Blocked during scene transitions: touches are dropped, and a touch in progress is
    // cancelled for its claimers.
    void setDispatchEvents(bool dispatch);
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned long order;
        bool removed;
        std::vector<Touch*> claimed;
    };
    enum class Phase { Moved, Ended, Cancelled };
    void dispatchClaimed(Touch* touch, Phase phase);
    Handler* find(const TouchDelegate* delegate) const;
    void sweep();

    std::vector<Handler*> handlers_;
    unsigned long nextOrder_ = 0;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace engine
