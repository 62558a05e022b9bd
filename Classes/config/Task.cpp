/*
 * Drives a task one event at a time through the subclass's update() and calls the registered
 * callbacks when it finishes.
 */
#include "config/Task.h"

#include <algorithm>
#include "config/TaskCompleteCallback.h"

bool Task::addCallback(TaskCompleteCallback* cb) {
    if (std::find(callbacks_.begin(), callbacks_.end(), cb) == callbacks_.end())
        callbacks_.push_back(cb);
    return true;
}

bool Task::removeCallback(TaskCompleteCallback* cb) {
    callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), cb), callbacks_.end());
    return true;
}

bool Task::removeAllCallbacks() {
    callbacks_.clear();
    return true;
}

void Task::step(void* arg) {
    if (done_) return;
    update(arg);
    // A finished task left at the top, so reaching the callbacks means this update() completed it.
    if (!done_) return;
    // A copy, so a callback that unregisters itself does not disturb the walk.
    const std::vector<TaskCompleteCallback*> toNotify = callbacks_;
    for (TaskCompleteCallback* cb : toNotify)
        if (cb) cb->onTaskComplete();
}
