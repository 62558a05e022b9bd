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

bool TaskManager::holds(const Task* task) const {
    for (const auto& held : tasks_)
        if (held.get() == task) return true;
    return false;
}

bool TaskManager::addTask(Task* task) {
    // A task already held must not get a second owner.
    if (!task || holds(task)) return false;
    return addTask(std::unique_ptr<Task>(task));
}

bool TaskManager::addTask(std::unique_ptr<Task> task) {
    if (!task || holds(task.get())) {
        (void)task.release();   // held already: its owner is the list
        return false;
    }
    if (getTaskByid(task->getTaskId())) {
        // The caller handed the task over; it goes with the unique_ptr.
        engine::log("TaskManager: task id %d is already held, \"%s\" is dropped",
                    task->getTaskId(), task->getTaskName().c_str());
        return false;
    }
    tasks_.push_back(std::move(task));
    return true;
}

bool TaskManager::removeTask(Task* task) {
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [task](const auto& held) { return held.get() == task; });
    if (it == tasks_.end()) return false;
    tasks_.erase(it);
    return true;
}

bool TaskManager::removeAllTasks() {
    // Moved out first: a task's destructor may look the list up.
    std::vector<std::unique_ptr<Task>> held;
    held.swap(tasks_);
    held.clear();
    tasks_.reserve(20);
    return true;
}

Task* TaskManager::getTaskByname(const std::string& name) const {
    for (const auto& task : tasks_)
        if (task->getTaskName() == name) return task.get();
    return nullptr;
}

Task* TaskManager::getTaskByid(int id) const {
    for (const auto& task : tasks_)
        if (task->getTaskId() == id) return task.get();
    return nullptr;
}
