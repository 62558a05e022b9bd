/*
 * Exercises collection tasks and the manager that holds them: steps counted up to a goal,
 * callbacks told on completion, look-ups, adding and removing. The fixture rebuilds the
 * TaskManager singleton around each of its tests with ids 1, 2 and 3 and goals 2, 5 and 50, so no
 * counts carry over. Those tests fetch tasks through the manager and step them; the last two build
 * a CollectionTask directly and need no manager.
 */
#include <gtest/gtest.h>

#include "config/CollectionTask.h"
#include "config/TaskCompleteCallback.h"
#include "config/TaskManager.h"

namespace {

struct CountingCallback : TaskCompleteCallback {
    int calls = 0;
    void onTaskComplete() override { ++calls; }
};

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // addTask refuses an id already held, so a manager left from earlier would keep its old
        // tasks and their progress.
        TaskManager::destroyInstanceForTests();
        mgr()->addTask(new CollectionTask("CollGoldVoltra", 1, 2));
        mgr()->addTask(new CollectionTask("CollSilverVoltra", 2, 5));
        mgr()->addTask(new CollectionTask("CollCoins", 3, 50));
    }
    void TearDown() override { TaskManager::destroyInstanceForTests(); }
    TaskManager* mgr() { return TaskManager::getInstance(); }
    // Null for an id that is not held, and also for a held task of another type.
    CollectionTask* task(int id) { return dynamic_cast<CollectionTask*>(mgr()->getTaskByid(id)); }
};

TEST_F(TaskManagerTest, StepsCompleteAtTheGoalAndNotifyOnce) {
    const struct { int id; int goal; } cases[] = {{1, 2}, {2, 5}, {3, 50}};
    for (const auto& c : cases) {
        CollectionTask* t = task(c.id);
        ASSERT_NE(t, nullptr);
        CountingCallback cb;
        t->addCallback(&cb);
        t->addCallback(&cb);   // registered twice, told once
        // Stops one step short: with goal 5 this takes 4 steps, leaving the fifth to complete the
        // task.
        for (int i = 1; i < c.goal; ++i) t->step(nullptr);
        EXPECT_FALSE(t->isDone()) << c.id;
        EXPECT_EQ(cb.calls, 0);
        t->step(nullptr);
        EXPECT_TRUE(t->isDone()) << c.id;
        EXPECT_EQ(cb.calls, 1);
        t->step(nullptr);
        EXPECT_EQ(t->getCurrentNum(), c.goal) << "steps after completion change nothing";
        EXPECT_EQ(cb.calls, 1);
        // cb ends with this pass while the task lives on in the manager, so its pointer must not
        // stay registered.
        t->removeAllCallbacks();
    }
}

TEST_F(TaskManagerTest, RemovedCallbackIsNotTold) {
    CountingCallback a, b;
    task(1)->addCallback(&a);
    task(1)->addCallback(&b);
    task(1)->removeCallback(&a);
    task(1)->step(nullptr);
    task(1)->step(nullptr);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(TaskManagerTest, LookUpsByNameAndId) {
    EXPECT_EQ(mgr()->getTaskNum(), 3);
    EXPECT_EQ(mgr()->getTaskByname("CollCoins"), mgr()->getTaskByid(3));
    EXPECT_EQ(mgr()->getTaskByid(4), nullptr);
    EXPECT_EQ(mgr()->getTaskByname("CollNothing"), nullptr);
    EXPECT_EQ(mgr()->getTasks()[0]->getTaskName(), "CollGoldVoltra");
}

TEST_F(TaskManagerTest, AddingAHeldIdOrTheSameTaskChangesNothing) {
    EXPECT_FALSE(mgr()->addTask(new CollectionTask("Other", 2, 9)));   // dropped and freed
    EXPECT_FALSE(mgr()->addTask(mgr()->getTaskByid(1)));               // still held, not freed
    EXPECT_EQ(mgr()->getTaskNum(), 3);
    EXPECT_EQ(mgr()->getTaskByid(2)->getTaskName(), "CollSilverVoltra");
    EXPECT_EQ(mgr()->getTaskByid(1)->getTaskName(), "CollGoldVoltra");
}

TEST_F(TaskManagerTest, RemoveTaskAndRemoveAll) {
    Task* silver = mgr()->getTaskByid(2);
    EXPECT_TRUE(mgr()->removeTask(silver));
    EXPECT_EQ(mgr()->getTaskNum(), 2);
    // On the stack, so it must not go to addTask, whose tasks the manager frees.
    CollectionTask outside("Outside", 9, 1);
    EXPECT_FALSE(mgr()->removeTask(&outside));
    EXPECT_TRUE(mgr()->removeAllTasks());
    EXPECT_EQ(mgr()->getTaskNum(), 0);
    // Id 1 is free again once all tasks are removed.
    EXPECT_TRUE(mgr()->addTask(new CollectionTask("CollGoldVoltra", 1, 2)));
}

TEST(CollectionTaskTest, ResetReopensWithGoalZero) {
    CollectionTask t("CollGoldVoltra", 1, 2);
    t.step(nullptr);
    t.step(nullptr);
    ASSERT_TRUE(t.isDone());
    t.reset();
    EXPECT_FALSE(t.isDone());
    EXPECT_EQ(t.getGoalNum(), 0);
    EXPECT_EQ(t.getCurrentNum(), 0);
    // At goal 0 the task still stays open until a step is taken; one is enough.
    t.step(nullptr);
    EXPECT_TRUE(t.isDone());
}

TEST(CollectionTaskTest, DefaultTask) {
    CollectionTask t;
    EXPECT_EQ(t.getTaskName(), "");
    EXPECT_EQ(t.getTaskId(), -1);
    EXPECT_FALSE(t.isDone());
    EXPECT_EQ(t.getGoalNum(), 0);
}
}  // namespace
