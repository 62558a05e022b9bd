#pragma once
// Holds the run's tasks (owned) in the order added and finds them by name or id.
#include <string>
#include <vector>

class Task;

class TaskManager {
public:
    static TaskManager* getInstance();
    static void destroyInstanceForTests();

    // Takes ownership and returns true when added. Another task with an id already held
    // is refused: false, and it is destroyed, since callers hand new tasks over and move
    // on. Adding a held task again is a no-op returning false.
    bool addTask(Task* task);
    bool removeTask(Task* task);   // destroys it when held
    bool removeAllTasks();
    Task* getTaskByname(const std::string& name) const;
    Task* getTaskByid(int id) const;
    const std::vector<Task*>& getTasks() const { return tasks_; }
    int getTaskNum() const { return static_cast<int>(tasks_.size()); }

private:
    TaskManager();
    ~TaskManager();
    static TaskManager* ms_instance;
    std::vector<Task*> tasks_;
};
