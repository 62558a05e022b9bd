#pragma once
// Counts events toward a goal number ("collect 50 coins").
#include "config/Task.h"

class CollectionTask : public Task {
public:
    CollectionTask() = default;
    CollectionTask(const std::string& name, int id, int goal) : Task(name, id), m_goalNum(goal) {}

    void update(void* arg) override;
    void reset() override;   // reopens the task with count and goal 0

    int getCurrentNum() const { return m_currentNum; }
    int getGoalNum() const { return m_goalNum; }

private:
    int m_goalNum = 0;
    int m_currentNum = 0;
};
