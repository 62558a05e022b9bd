// Scheduler: update priorities, timer interval/repeat/delay, pausing, and changes made
// from inside callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {
// One step at 60 frames a second; the frame counts in these tests are worked out from it.
constexpr float kFrame = 1.0f / 60;

class UpdateRecorder : public Node {
public:
    static UpdateRecorder* make(int id, std::vector<int>* out) {
        auto* n = new UpdateRecorder(id, out);
        n->init();
        n->autorelease();
        return n;
    }
    void update(float) override {
        // The id is recorded before the hook runs, so the order list shows this node even when the
        // hook changes the schedule.
        out_->push_back(id_);
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    UpdateRecorder(int id, std::vector<int>* out) : id_(id), out_(out) {}
    int id_;
    std::vector<int>* out_;
};

TEST(SchedulerOrder, OwnersThenNodesByPriorityThenTimers) {
    Scheduler s;
    std::vector<int> order;
    // Node ids are the indexes here. Sorted by priority they give 1 (-3), 2 (0), 3 (0), 0 (5) and
    // 4 (10), where the tie between 2 and 3 keeps the order of scheduling. The owner's
    // system-priority update adds -1 in front and the timer adds 99 at the end, although the timer
    // was scheduled before that update.
    const int priorities[] = {5, -3, 0, 0, 10};
    std::vector<UpdateRecorder*> nodes;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(UpdateRecorder::make(i, &order));
        s.scheduleUpdate(nodes.back(), priorities[i], false);
    }
    int owner = 0;
    s.schedule([&](float) { order.push_back(99); }, &owner, "timer", 0, Scheduler::kRepeatForever, 0, false);
    s.scheduleUpdate([&](float) { order.push_back(-1); }, &owner, Scheduler::kSystemPriority, false);
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{-1, 1, 2, 3, 0, 4, 99}));
    AutoreleasePool::getInstance()->drain();
}

struct TimerCase {
    const char* title;
    float interval;
    // Counts the runs after the first one, so 2 means three runs in all.
    unsigned repeat;
    // Seconds until the first run, which take the place of the first interval: with an interval of
    // 0.5 and a delay of 1, the first run is at frame 60, not 90.
    float delay;
    int frames;
    int expectedRuns;
    int expectedFirstFrame;   // 1-based frame of the first run
};

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, RunsAtTheRightFrames) {
    const TimerCase& c = GetParam();
    Scheduler s;
    int owner = 0, runs = 0, frame = 0, first = 0;
    s.schedule(
        [&](float) {
            ++runs;
            // Frames count from 1, so 0 can stand for "not run yet". The callback captures frame
            // by reference, which is why the loop below reuses the outer variable instead of
            // declaring its own.
            if (!first) first = frame;
        },
        &owner, "t", c.interval, c.repeat, c.delay, false);
    for (frame = 1; frame <= c.frames; ++frame) s.update(kFrame);
    EXPECT_EQ(runs, c.expectedRuns);
    EXPECT_EQ(first, c.expectedFirstFrame);
    // A timer with a finite repeat must have removed itself after its last run; the finite cases
    // play 600 frames to leave ample time for that.
    EXPECT_EQ(s.isScheduled("t", &owner), c.repeat == Scheduler::kRepeatForever);
}

// At 60 frames a second, 0.1 s is 6 frames, so 60 frames hold 10 runs. The five-second case plays
// exactly 300 frames, so rounding in the summed time that delayed the run by a single frame would
// leave it with no runs at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerTest,
    ::testing::Values(TimerCase{"every_frame", 0, Scheduler::kRepeatForever, 0, 10, 10, 1},
                      TimerCase{"tenth_of_a_second", 0.1f, Scheduler::kRepeatForever, 0, 60, 10, 6},
                      TimerCase{"five_seconds", 5.0f, Scheduler::kRepeatForever, 0, 300, 1, 300},
                      TimerCase{"repeat_twice_more", 0.5f, 2, 0, 600, 3, 30},
                      TimerCase{"once_after_a_delay", 0, 0, 1.0f, 600, 1, 60},
                      TimerCase{"delay_then_interval", 0.5f, 1, 1.0f, 600, 2, 60}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.title); });

TEST(SchedulerSafety, UnschedulingInsideACallback) {
    Scheduler s;
    int owner = 0, a = 0, b = 0;
    s.schedule(
        [&](float) {
            ++a;
            s.unschedule("a", &owner);   // itself
            s.unschedule("b", &owner);   // one later in the same pass
        },
        &owner, "a", 0, Scheduler::kRepeatForever, 0, false);
    // Scheduled after "a", so in the first pass it is still waiting when "a" removes it. Its count
    // of 0 shows that a removal takes effect within the running pass.
    s.schedule([&](float) { ++b; }, &owner, "b", 0, Scheduler::kRepeatForever, 0, false);
    for (int i = 0; i < 3; ++i) s.update(kFrame);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(s.isScheduled("a", &owner));
}

TEST(SchedulerSafety, RescheduleOwnKeyFromItsLastRun) {
    Scheduler s;
    int owner = 0, runs = 0;
    std::function<void(float)> once = [&](float) {
        ++runs;
        // The function schedules itself under the key of the timer that is just finishing, so
        // clearing away the old timer must not remove the new one. Runs fall about every 30
        // frames, and the third schedules nothing more, so 200 frames leave room to catch a
        // fourth.
        if (runs < 3) s.schedule(once, &owner, "again", 0, 0, 0.5f, false);
    };
    s.schedule(once, &owner, "again", 0, 0, 0.5f, false);
    for (int i = 0; i < 200; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 3);
}

TEST(SchedulerSafety, NodeDestroyedByAnEarlierUpdateIsSkipped) {
    // The director's scheduler: a dying node takes itself out of it.
    Scheduler& s = *Director::getInstance()->getScheduler();
    std::vector<int> order;
    Node* parent = Node::create();
    parent->retain();
    UpdateRecorder* killer = UpdateRecorder::make(1, &order);
    UpdateRecorder* victim = UpdateRecorder::make(2, &order);
    // The killer is in no parent, so without this reference the drain below would destroy it
    // before it could be scheduled.
    killer->retain();
    parent->addChild(victim);
    AutoreleasePool::getInstance()->drain();   // victim now lives only through its parent
    s.scheduleUpdate(killer, 0, false);
    // The higher number puts the victim after the killer in the same pass, so it is destroyed
    // while its update is still due.
    s.scheduleUpdate(victim, 1, false);
    killer->onUpdate = [&] { parent->removeChild(victim); };   // destroys it mid-pass
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1}));
    // This scheduler is shared by the process and the hook captures local variables, so the killer
    // must be taken out before the test ends.
    s.unscheduleUpdate(killer);
    killer->release();
    parent->release();
}

TEST(SchedulerSafety, UpdateAddedDuringAPassStartsNextFrame) {
    Scheduler s;
    std::vector<int> order;
    UpdateRecorder* first = UpdateRecorder::make(1, &order);
    UpdateRecorder* late = UpdateRecorder::make(2, &order);
    // Priority -5 would place the new node ahead of the one now running. It must neither run in
    // this pass nor disturb it.
    first->onUpdate = [&] { s.scheduleUpdate(late, -5, false); };
    s.scheduleUpdate(first, 0, false);
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1}));
    order.clear();
    // Without this the second pass would schedule the late node again.
    first->onUpdate = nullptr;
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));   // its priority now counts
    AutoreleasePool::getInstance()->drain();
}

TEST(SchedulerPause, PausedTargetSkipsUpdatesAndTimersAndKeepsTime) {
    Scheduler s;
    int owner = 0, runs = 0, updates = 0;
    s.schedule([&](float) { ++runs; }, &owner, "t", 0.5f, Scheduler::kRepeatForever, 0, false);
    s.scheduleUpdate([&](float) { ++updates; }, &owner, 0, false);
    // Twenty frames are about 0.33 s, short of the 0.5 s interval, so the timer is part way
    // through when it is paused.
    for (int i = 0; i < 20; ++i) s.update(kFrame);
    s.pauseTarget(&owner);
    EXPECT_TRUE(s.isTargetPaused(&owner));
    // A hundred paused frames are about 1.67 s, enough for three runs if paused time counted.
    for (int i = 0; i < 100; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(updates, 20);
    s.resumeTarget(&owner);
    for (int i = 0; i < 10; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 1);   // 20 + 10 running frames = 0.5 s
    EXPECT_EQ(updates, 30);
}

TEST(SchedulerPause, NewWorkOfAPausedTargetStaysPaused) {
    Scheduler s;
    int owner = 0, runs = 0;
    // Gives the scheduler something under this owner before the pause. The timer added afterwards
    // must take on the paused state of its owner rather than start running.
    s.schedule([&](float) {}, &owner, "first", 0, Scheduler::kRepeatForever, 0, false);
    s.pauseTarget(&owner);
    s.schedule([&](float) { ++runs; }, &owner, "second", 0, Scheduler::kRepeatForever, 0, false);
    s.update(kFrame);
    EXPECT_EQ(runs, 0);
}

}  // namespace
