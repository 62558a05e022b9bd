#pragma once
// An in-run goal that counts progress through step() and tells its callbacks when done.
#include <string>
#include <vector>

class TaskCompleteCallback;

class Task {
public:
    Task() = default;
    Task(const std::string& name, int id) : name_(name), id_(id) {}
    virtual ~Task() = default;

    virtual void update(void* arg) = 0;   // advances the progress by one event
    virtual void reset() {}

    bool isDone() const { return done_; }
    std::string getTaskName() const { return name_; }
    int getTaskId() const { return id_; }

    bool addCallback(TaskCompleteCallback* cb);      // ignored when already registered
    bool removeCallback(TaskCompleteCallback* cb);
    bool removeAllCallbacks();

    // Does nothing once done; otherwise updates and, on completion, notifies in order.
    void step(void* arg);

protected:
    bool done_ = false;
    std::string name_;
    int id_ = -1;
    std::vector<TaskCompleteCallback*> callbacks_;   // not owned
};
