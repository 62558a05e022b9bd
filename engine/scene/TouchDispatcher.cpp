/*
 * Routes a touch through a list of handlers sorted by priority: touchBegan offers it to them in
 * turn and records who claims it, and the later phases go through dispatchClaimed to those
 * claimers. Callbacks may add, remove or re-rank delegates, so a change made in mid-pass just
 * marks or appends an entry, and sweep() deletes and sorts once dispatching_ is back to zero. A
 * claim holds one reference on the touch, given back when the touch ends or the handler goes.
 * Delegates are plain pointers not owned here, so a delegate must be removed before it dies.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>
#include "engine/scene/TouchDelegate.h"

namespace engine {

TouchDispatcher::~TouchDispatcher() {
    for (Handler* h : handlers_) {
        for (Touch* t : h->claimed) t->release();
        delete h;
    }
}

// Removed entries are skipped, so a delegate taken out and added again within one pass gets a
// fresh handler without its old claims.
TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (Handler* h : handlers_) {
        if (!h->removed && h->delegate == delegate) return h;
    }
    return nullptr;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    // A known delegate has its handler updated in place, so the touches it has claimed stay
    // claimed.
    if (Handler* h = find(delegate)) {
        h->swallows = swallowsTouches;
        setPriority(priority, delegate);
        return;
    }
    handlers_.push_back(new Handler{delegate, priority, swallowsTouches, ++nextOrder_, false, {}});
    sweep();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    Handler* h = find(delegate);
    if (!h) return;
    h->removed = true;   // never called again, even for a touch it holds
    for (Touch* t : h->claimed) t->release();
    h->claimed.clear();
    sweep();
}

void TouchDispatcher::removeAllDelegates() {
    for (Handler* h : handlers_) {
        h->removed = true;
        for (Touch* t : h->claimed) t->release();
        h->claimed.clear();
    }
    sweep();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    Handler* h = find(delegate);
    if (!h || h->priority == priority) return;
    h->priority = priority;
    // The new number puts the handler last among its equals: with a and b at priority 0 and orders
    // 1 and 2, moving a to priority 1 and back to 0 gives it order 4, behind b.
    h->order = ++nextOrder_;
    sweep();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const { return find(delegate) != nullptr; }

size_t TouchDispatcher::getDelegateCount() const {
    return std::count_if(handlers_.begin(), handlers_.end(), [](const Handler* h) { return !h->removed; });
}

void TouchDispatcher::setDispatchEvents(bool dispatch) {
    if (dispatchEvents_ == dispatch) return;
    dispatchEvents_ = dispatch;
    if (dispatch) return;
    // Blocking mid-touch: tell the claimers the touch is over so none waits for an end.
    std::vector<Touch*> held;
    for (Handler* h : handlers_) {
        for (Touch* t : h->claimed) {
            if (std::find(held.begin(), held.end(), t) == held.end()) held.push_back(t);
        }
    }
    // A cancel callback may remove another delegate and so drop that claim's reference; these
    // extra ones keep the touches alive until the loop is done.
    for (Touch* t : held) t->retain();
    for (Touch* t : held) dispatchClaimed(t, Phase::Cancelled);
    for (Touch* t : held) t->release();
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!dispatchEvents_ || !touch) return;
    touch->retain();
    ++dispatching_;
    // Handlers added during the pass are appended and start with the next touch.
    const unsigned long lastOrder = nextOrder_;
    // The loop goes by index because a callback may append a handler and reallocate the vector.
    // Entries keep their places meanwhile, since sweep() does nothing during a pass.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        Handler* h = handlers_[i];
        if (h->removed || h->order > lastOrder) continue;
        bool claimed = h->delegate->onTouchBegan(touch);
        if (!claimed) continue;
        if (!h->removed) {
            touch->retain();
            h->claimed.push_back(touch);
        }
        // A handler that removed itself in the callback but returned true still swallows the
        // touch.
        if (h->swallows) break;
    }
    --dispatching_;
    sweep();
    touch->release();
}

void TouchDispatcher::touchMoved(Touch* touch) {
    if (!dispatchEvents_ || !touch) return;
    dispatchClaimed(touch, Phase::Moved);
}

void TouchDispatcher::touchEnded(Touch* touch) {
    if (!dispatchEvents_ || !touch) return;
    dispatchClaimed(touch, Phase::Ended);
}

void TouchDispatcher::touchCancelled(Touch* touch) {
    if (!touch) return;
    dispatchClaimed(touch, Phase::Cancelled);
}

void TouchDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
    touch->retain();
    ++dispatching_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        Handler* h = handlers_[i];
        if (h->removed) continue;
        auto it = std::find(h->claimed.begin(), h->claimed.end(), touch);
        if (it == h->claimed.end()) continue;
        if (phase != Phase::Moved) {
            // The claim goes before the callback runs, so a removeDelegate call from inside it
            // cannot release the same claim twice.
            h->claimed.erase(it);   // the touch is over for this handler
            touch->release();
        }
        switch (phase) {
        case Phase::Moved: h->delegate->onTouchMoved(touch); break;
        case Phase::Ended: h->delegate->onTouchEnded(touch); break;
        case Phase::Cancelled: h->delegate->onTouchCancelled(touch); break;
        }
    }
    --dispatching_;
    sweep();
    touch->release();
}

void TouchDispatcher::sweep() {
    if (dispatching_) return;
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](Handler* h) {
                                       if (!h->removed) return false;
                                       delete h;
                                       return true;
                                   }),
                    handlers_.end());
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler* a, const Handler* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order < b->order;
    });
}

}  // namespace engine
