/*
 * Runs per-frame callbacks and timers for targets identified by their raw address. update scales
 * dt, walks the updates and then the timers, and calls those that are neither removed, paused nor
 * fresh. Scheduling appends a heap entry and unscheduling only sets its removed flag; sweep later
 * frees flagged entries and sorts the updates by priority. While updating_ is above zero sweep
 * does nothing, so callbacks can add or remove work without shifting the lists under the loop.
 * Targets are not retained: one must be unscheduled before it is destroyed.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include "engine/scene/Node.h"

namespace engine {

// One per-frame call. Either node or fn is set and update picks by node; owner is the key for
// lookups in both cases. order comes from a growing counter and breaks ties between equal
// priorities, earliest scheduled first.
struct Scheduler::UpdateEntry {
    Node* node;            // node updates call node->update(dt)
    const void* owner;     // the target either way
    Callback fn;           // owner updates
    int priority;
    unsigned long order;
    bool paused;
    bool removed = false;
    bool fresh;            // added during a pass: first run next frame
};

// One timer, identified by target and key together. elapsed counts scaled time towards delay while
// waitingDelay is set and towards interval after that; runs counts the calls made and is compared
// with repeat.
struct Scheduler::Timer {
    Callback fn;
    const void* target;
    std::string key;
    float interval;
    unsigned int repeat;
    float delay;
    bool paused;
    bool removed = false;
    bool fresh;
    bool waitingDelay;
    float elapsed = 0;
    unsigned int runs = 0;
};

namespace {
unsigned long g_order = 0;
// Float sums of 1/60 fall a hair short of round intervals; do not lose a frame to that.
constexpr float kSlack = 1e-4f;
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (UpdateEntry* e : updates_) delete e;
    for (Timer* t : timers_) delete t;
}

bool Scheduler::targetPaused(const void* target) const { return isTargetPaused(target); }

// The first live entry answers for the whole target, since pauseTarget and resumeTarget set its
// entries alike. A target with no live work counts as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    for (const UpdateEntry* e : updates_) {
        if (!e->removed && e->owner == target) return e->paused;
    }
    for (const Timer* t : timers_) {
        if (!t->removed && t->target == target) return t->paused;
    }
    return false;
}

namespace {
// A new entry of a target that already has work follows that work's paused state.
template <typename Vec1, typename Vec2>
bool inheritPaused(const Vec1& updates, const Vec2& timers, const void* target, bool requested) {
    for (const auto* e : updates) {
        if (!e->removed && e->owner == target) return e->paused;
    }
    for (const auto* t : timers) {
        if (!t->removed && t->target == target) return t->paused;
    }
    return requested;
}
}  // namespace

// --- updates -------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    // Drop the old entry first so a target has at most one live update. It is flagged before
    // inheritPaused looks, so only the target's timers can pass on a paused state.
    unscheduleUpdate(target);
    bool p = inheritPaused(updates_, timers_, target, paused);
    updates_.push_back(new UpdateEntry{target, target, nullptr, priority, ++g_order, p, false,
                                       updating_ > 0});
    needsSweep_ = true;
    if (!updating_) sweep();
}

void Scheduler::scheduleUpdate(Callback fn, void* owner, int priority, bool paused) {
    if (!owner || !fn) return;
    unscheduleUpdate(owner);
    bool p = inheritPaused(updates_, timers_, owner, paused);
    updates_.push_back(new UpdateEntry{nullptr, owner, std::move(fn), priority, ++g_order, p, false,
                                       updating_ > 0});
    needsSweep_ = true;
    if (!updating_) sweep();
}

// The cast picks the owner overload; without it this would call itself.
void Scheduler::unscheduleUpdate(Node* target) { unscheduleUpdate(static_cast<void*>(target)); }

void Scheduler::unscheduleUpdate(void* owner) {
    for (UpdateEntry* e : updates_) {
        if (e->owner == owner && !e->removed) {
            e->removed = true;
            needsSweep_ = true;
        }
    }
    if (!updating_) sweep();
}

// --- timers --------------------------------------------------------------------------

void Scheduler::schedule(Callback fn, Node* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    schedule(std::move(fn), static_cast<void*>(target), key, interval, repeat, delay, paused);
}

void Scheduler::schedule(Callback fn, void* owner, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!owner || !fn) return;
    // Scheduling a key again replaces it: new callback, interval and count, fresh start.
    unschedule(key, owner);
    Timer* t = new Timer();
    t->fn = std::move(fn);
    t->target = owner;
    t->key = key;
    t->interval = interval < 0 ? 0 : interval;
    t->repeat = repeat;
    t->delay = delay < 0 ? 0 : delay;
    t->paused = inheritPaused(updates_, timers_, owner, paused);
    // Timers added by an update callback are already in the list when update reads timers_.size(),
    // so this flag, not the count, holds them back until the next frame.
    t->fresh = updating_ > 0;
    t->waitingDelay = t->delay > 0;
    timers_.push_back(t);
    // No sweep is needed for the new timer: timers run in list order, so nothing has to be sorted.
    needsSweep_ = true;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (Timer* t : timers_) {
        if (!t->removed && t->target == target && t->key == key) {
            t->removed = true;
            needsSweep_ = true;
        }
    }
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (const Timer* t : timers_) {
        if (!t->removed && t->target == target && t->key == key) return true;
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    bool found = false;
    for (UpdateEntry* e : updates_) {
        if (e->owner == target && !e->removed) e->removed = found = true;
    }
    for (Timer* t : timers_) {
        if (t->target == target && !t->removed) t->removed = found = true;
    }
    if (!found) return;   // the common case when a node dies: nothing to sweep
    needsSweep_ = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll() {
    for (UpdateEntry* e : updates_) e->removed = true;
    for (Timer* t : timers_) t->removed = true;
    needsSweep_ = true;
    if (!updating_) sweep();
}

// --- pausing -------------------------------------------------------------------------

void Scheduler::pauseTarget(const void* target) {
    for (UpdateEntry* e : updates_) {
        if (e->owner == target) e->paused = true;
    }
    // elapsed is left alone, so a resumed timer carries on from where it stopped.
    for (Timer* t : timers_) {
        if (t->target == target) t->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    for (UpdateEntry* e : updates_) {
        if (e->owner == target) e->paused = false;
    }
    for (Timer* t : timers_) {
        if (t->target == target) t->paused = false;
    }
}

// --- the frame -----------------------------------------------------------------------

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // A counter rather than a flag: an update called from inside a callback must not let sweep
    // free entries the outer loop still uses.
    ++updating_;
    // Entries added during this pass are appended (indices stay valid) and marked fresh.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* e = updates_[i];
        if (e->removed || e->paused || e->fresh) continue;
        if (e->node) {
            e->node->update(dt);
        } else {
            e->fn(dt);
        }
    }
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* t = timers_[i];
        if (t->removed || t->paused || t->fresh) continue;
        t->elapsed += dt;
        float due = t->waitingDelay ? t->delay : t->interval;
        // With an interval of 0.5, thirty frames of 1/60 may sum to 0.49999; the slack lets the
        // timer run then instead of one frame later.
        if (t->elapsed + kSlack < due) continue;
        float passed = t->elapsed;
        if (t->waitingDelay) {
            t->waitingDelay = false;
            t->elapsed -= t->delay;
        } else {
            // The excess carries over: 0.6 gathered for an interval of 0.5 leaves 0.1. If more
            // than a whole interval is left, such as 0.8 after 1.3, the check below drops it.
            t->elapsed = t->interval > 0 ? t->elapsed - t->interval : 0;
        }
        // At most one run per frame; a long frame does not leave a backlog behind.
        if (t->elapsed > t->interval) t->elapsed = 0;
        // A run granted by the slack can leave a tiny negative remainder.
        if (t->elapsed < 0) t->elapsed = 0;
        ++t->runs;
        // repeat counts extra runs: with repeat 2, the third call brings runs to 3 and is the
        // last.
        bool last = t->repeat != kRepeatForever && t->runs > t->repeat;
        if (last) {
            t->removed = true;   // before the call: it may schedule the key again
            needsSweep_ = true;
        }
        Callback fn = t->fn;           // the call may replace the timer's callback
        fn(passed);
    }
    --updating_;
    if (!updating_) sweep();
}

bool Scheduler::hasFrameWork(const void* ignoredOwner) const {
    for (const UpdateEntry* e : updates_)
        if (!e->removed && !e->paused && e->owner != ignoredOwner) return true;
    // A timer still in its delay is left out, even with interval 0: nothing has to run until that
    // delay ends, and secondsToNextTimer reports when that is.
    for (const Timer* t : timers_)
        if (!t->removed && !t->paused && !t->waitingDelay && t->interval <= 0) return true;
    return false;
}

float Scheduler::secondsToNextTimer() const {
    float next = -1;
    for (const Timer* t : timers_) {
        if (t->removed || t->paused) continue;
        const float due = (t->waitingDelay ? t->delay : t->interval) - t->elapsed;
        // Timers gather scaled time, so divide to get real seconds: 0.4 left at scale 2 is 0.2. A
        // scale of 0 or less is treated as 1 to keep the division valid.
        const float left = std::max(0.0f, due / (timeScale_ > 0 ? timeScale_ : 1));
        if (next < 0 || left < next) next = left;
    }
    return next;
}

void Scheduler::sweep() {
    if (updating_) return;
    // Done before the needsSweep_ test; the outermost update ends here, so entries added during
    // its pass can run next frame.
    for (UpdateEntry* e : updates_) e->fresh = false;
    for (Timer* t : timers_) t->fresh = false;
    if (!needsSweep_) return;   // set by every addition and removal
    // remove_if tests each entry exactly once, so deleting inside the test frees it once; erase
    // then drops the leftover slots without following their pointers.
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](UpdateEntry* e) {
                                      if (!e->removed) return false;
                                      delete e;
                                      return true;
                                  }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](Timer* t) {
                                     if (!t->removed) return false;
                                     delete t;
                                     return true;
                                 }),
                  timers_.end());
    std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry* a, const UpdateEntry* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order < b->order;
    });
    needsSweep_ = false;
}

}  // namespace engine
