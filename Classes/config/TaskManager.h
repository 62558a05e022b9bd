#pragma once
// Holds the run's tasks (owned) in the order added and finds them by name or id.
#include <memory>
#include <string>
#include <vector>

class Task;

class TaskManager {
public:
    static TaskManager* getInstance();
    static void destroyInstanceForTests();

    // Takes ownership and returns true when added. Another task with an id already held
    // is refused: false, and it is destroyed, since callers hand new tasks over and move
    // on. Adding a held task again is a no-op returning false (it stays held).
    bool addTask(std::unique_ptr<Task> task);
    bool addTask(Task* task);      // the same, for a task just made with new
    bool removeTask(Task* task);   // destroys it when held
    bool removeAllTasks();
    Task* getTaskByname(const std::string& name) const;
    Task* getTaskByid(int id) const;
    const std::vector<std::unique_ptr<Task>>& getTasks() const { return tasks_; }
    int getTaskNum() const { return static_cast<int>(tasks_.size()); }

private:
    TaskManager();
    ~TaskManager();
    bool holds(const Task* task) const;
    static TaskManager* ms_instance;
    std::vector<std::unique_ptr<Task>> tasks_;
};
