#pragma once
// Told once when a task it is registered with becomes done.
class TaskCompleteCallback {
public:
    virtual ~TaskCompleteCallback() = default;
    virtual void onTaskComplete() = 0;
};
