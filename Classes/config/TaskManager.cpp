#include "config/TaskManager.h"

#include <algorithm>
#include "config/Task.h"
#include "engine/base/Log.h"

TaskManager* TaskManager::ms_instance = nullptr;

TaskManager* TaskManager::getInstance() {
    if (!ms_instance) ms_instance = new TaskManager();
    return ms_instance;
}

void TaskManager::destroyInstanceForTests() {
    delete ms_instance;
    ms_instance = nullptr;
}

TaskManager::TaskManager() { tasks_.reserve(20); }

TaskManager::~TaskManager() { removeAllTasks(); }

bool TaskManager::addTask(Task* task) {
    if (!task) return false;
    if (std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end()) return false;
    if (getTaskByid(task->getTaskId())) {
        // The caller handed the task over; keeping it nowhere would leak it.
        engine::log("TaskManager: task id %d is already held, \"%s\" is dropped",
                    task->getTaskId(), task->getTaskName().c_str());
        delete task;
        return false;
    }
    tasks_.push_back(task);
    return true;
}

bool TaskManager::removeTask(Task* task) {
    auto it = std::find(tasks_.begin(), tasks_.end(), task);
    if (it == tasks_.end()) return false;
    tasks_.erase(it);
    delete task;
    return true;
}

bool TaskManager::removeAllTasks() {
    std::vector<Task*> held;
    held.swap(tasks_);
    for (Task* task : held) delete task;
    tasks_.reserve(20);
    return true;
}

Task* TaskManager::getTaskByname(const std::string& name) const {
    for (Task* task : tasks_)
        if (task->getTaskName() == name) return task;
    return nullptr;
}

Task* TaskManager::getTaskByid(int id) const {
    for (Task* task : tasks_)
        if (task->getTaskId() == id) return task;
    return nullptr;
}
