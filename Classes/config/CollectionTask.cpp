/*
 * Each update() counts one event, whatever its argument, and the task is done once the count
 * reaches the goal.
 */
#include "config/CollectionTask.h"

#include "engine/base/Log.h"

void CollectionTask::update(void*) {
    ++m_currentNum;
    ENGINE_ASSERT(m_currentNum >= 0, "m_currentNum less than 0!!");
    if (m_currentNum >= m_goalNum) done_ = true;
}

void CollectionTask::reset() {
    done_ = false;
    m_currentNum = 0;
    m_goalNum = 0;
}
