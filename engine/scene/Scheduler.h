#pragma once
// Per-frame updates by priority (lower first) and timers keyed by name per target.
// Order inside update(dt): owner updates and node updates by priority (the action manager
// is registered at the lowest number so actions step first), then timers.
// Unscheduling anything, from anywhere, including inside a callback, is safe: entries
// are only marked and swept after the pass.
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned int kRepeatForever = 0xffffffffu;
    static constexpr int kSystemPriority = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- per-frame updates ---------------------------------------------------------
    // Calls target->update(dt) every frame. Rescheduling changes the priority.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    // An update for a non-node owner (the action manager, singletons).
    void scheduleUpdate(Callback fn, void* owner, int priority, bool paused);
    void unscheduleUpdate(void* owner);

    // --- timers ----------------------------------------------------------------------
    // interval 0 = every frame; repeat = extra runs after the first (kRepeatForever);
    // delay before the first run. Scheduling an existing key updates its interval.
    void schedule(Callback fn, Node* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void schedule(Callback fn, void* owner, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);   // timers and the update
    void unscheduleAll();

    // --- pausing ---------------------------------------------------------------------
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

    // --- waiting ---------------------------------------------------------------------
    // Something runs every frame: an unpaused update other than ignoredOwner's, or a timer
    // with no interval. Without it the window may sleep until the next timer is due.
    bool hasFrameWork(const void* ignoredOwner) const;
    // Seconds until the next unpaused timer is due; negative when there is none.
    float secondsToNextTimer() const;

private:
    struct UpdateEntry;
    struct Timer;
    void sweep();
    bool targetPaused(const void* target) const;

    std::vector<UpdateEntry*> updates_;
    std::vector<Timer*> timers_;
    std::vector<const void*> pausedTargets_;
    int updating_ = 0;
    bool needsSweep_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
