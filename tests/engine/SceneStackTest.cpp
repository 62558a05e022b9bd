// Scene-stack moves: enter/exit/cleanup order, deferred release, ending on the last pop,
// and suspension of a pushed-under scene's scheduled work.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {
// One list collects the events of all logging scenes, so their relative order can be compared. An
// entry is the scene's name plus a mark: "+" for enter, "-" for exit, "c" for cleanup and "~" for
// destruction.
std::vector<std::string> g_log;

class LoggingScene : public Scene {
public:
    // The scene is autoreleased and the test keeps no reference of its own. That is why "~" can
    // appear in the log as soon as the director has let go and the pool has drained.
    static LoggingScene* make(const std::string& name) {
        auto* s = new LoggingScene(name);
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        // The base class runs first here, as in the other overrides, so an entry means that the
        // engine's own part of the step is done.
        Scene::onEnter();
        g_log.push_back(name_ + "+");
    }
    void onExit() override {
        Scene::onExit();
        g_log.push_back(name_ + "-");
    }
    void cleanup() override {
        Scene::cleanup();
        g_log.push_back(name_ + "c");
    }
    ~LoggingScene() override { g_log.push_back(name_ + "~"); }

private:
    explicit LoggingScene(std::string n) : name_(std::move(n)) {}
    std::string name_;
};

enum class Op { Run, Push, Pop, Replace, Frame };
struct Step {
    Op op;
    const char* scene;   // for Run, Push, Replace
};

struct StackCase {
    const char* title;
    std::vector<Step> steps;
    std::vector<std::string> expectedLog;
    size_t expectedCount;
    const char* expectedRunning;   // nullptr: none expected to check
    bool expectedEnding;
};

class SceneStackTest : public ::testing::TestWithParam<StackCase> {
protected:
    void SetUp() override {
        // The reset has to come before the clear, since letting go of scenes from an earlier test
        // can itself write to the log.
        Director::getInstance()->reset();
        g_log.clear();
    }
    void TearDown() override { Director::getInstance()->reset(); }
};

TEST_P(SceneStackTest, MovesFollowTheStackRules) {
    const StackCase& c = GetParam();
    Director* d = Director::getInstance();
    // These are plain pointers that keep nothing alive. A scene may be destroyed during the steps,
    // so they are only compared by address and never followed.
    std::map<std::string, Scene*> made;
    for (const Step& s : c.steps) {
        Scene* scene = nullptr;
        // Pop and Frame carry no name, so no scene is made for them and the pointer stays null.
        if (s.scene) {
            scene = LoggingScene::make(s.scene);
            made[s.scene] = scene;
        }
        switch (s.op) {
        case Op::Run: d->runWithScene(scene); break;
        case Op::Push: d->pushScene(scene); break;
        case Op::Pop: d->popScene(); break;
        case Op::Replace: d->replaceScene(scene); break;
        case Op::Frame: d->drawScene(1.0f / 60); break;
        }
    }
    // The log is compared before TearDown resets the director, so events caused by that reset are
    // not part of the expectation.
    EXPECT_EQ(g_log, c.expectedLog);
    EXPECT_EQ(d->getSceneCount(), c.expectedCount);
    EXPECT_EQ(d->isEnding(), c.expectedEnding);
    if (c.expectedRunning) { EXPECT_EQ(d->getRunningScene(), made[c.expectedRunning]); }
}

const Step F{Op::Frame, nullptr};
const Step P{Op::Pop, nullptr};

// Stack changes show in the count at once but reach the stage with the next frame: after "push B"
// without a frame the count is 2 while A still runs. In "pop then replace", the pop leaves A on
// top of the stack and C then replaces it, so A is cleaned up and destroyed without entering
// again; B, still on stage, leaves after that, and C enters last. A scene pushed and popped within
// one frame never enters, so it logs only "Bc" and "B~". Popping the last scene logs no "A-"
// because no frame follows.
INSTANTIATE_TEST_SUITE_P(
    Moves, SceneStackTest,
    ::testing::Values(
        StackCase{"run", {{Op::Run, "A"}, F}, {"A+"}, 1, "A", false},
        StackCase{"push suspends the one below", {{Op::Run, "A"}, F, {Op::Push, "B"}, F}, {"A+", "A-", "B+"}, 2, "B",
                  false},
        StackCase{"pop releases the top after it leaves",
                  {{Op::Run, "A"}, F, {Op::Push, "B"}, F, P, F},
                  {"A+", "A-", "B+", "B-", "Bc", "B~", "A+"},
                  1,
                  "A",
                  false},
        StackCase{"replace discards the old scene",
                  {{Op::Run, "A"}, F, {Op::Replace, "B"}, F},
                  {"A+", "A-", "Ac", "A~", "B+"},
                  1,
                  "B",
                  false},
        StackCase{"pop of the last scene ends", {{Op::Run, "A"}, F, P}, {"A+"}, 0, nullptr, true},
        StackCase{"pop then replace leaves only the new scene",
                  {{Op::Run, "A"}, F, {Op::Push, "B"}, F, P, {Op::Replace, "C"}, F},
                  {"A+", "A-", "B+", "Ac", "A~", "B-", "Bc", "B~", "C+"},
                  1,
                  "C",
                  false},
        StackCase{"changes wait for the frame", {{Op::Run, "A"}, F, {Op::Push, "B"}}, {"A+"}, 2, "A", false},
        StackCase{"push and pop in one frame comes back untouched",
                  {{Op::Run, "A"}, F, {Op::Push, "B"}, P, F},
                  {"A+", "Bc", "B~"},
                  1,
                  "A",
                  false}),
    [](const ::testing::TestParamInfo<StackCase>& info) {
        std::string n = info.param.title;
        // Titles contain spaces, which GoogleTest does not allow in test names: "pop of the last
        // scene ends" becomes "pop_of_the_last_scene_ends".
        for (char& ch : n) {
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

// A node's timers and update stop while its scene is pushed under another and resume
// when it comes back.
class CountingScene : public Scene {
public:
    static CountingScene* make() {
        auto* s = new CountingScene();
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        // A scene enters again when the one above it is popped. The flag keeps the work from being
        // scheduled a second time, so counts that grow after the return show that the original
        // work was resumed.
        if (!started_) {
            started_ = true;
            scheduleUpdate();
            schedule([this](float) { ++timerRuns; }, "tick");
        }
    }
    void update(float) override { ++updates; }
    int updates = 0;
    int timerRuns = 0;

private:
    bool started_ = false;
};

TEST(SceneSuspension, PushedSceneWorkPausesAndResumes) {
    Director* d = Director::getInstance();
    d->reset();
    CountingScene* a = CountingScene::make();
    // The test reads the counters until the end, so it holds its own reference, balanced by the
    // release on the last line.
    a->retain();
    d->runWithScene(a);
    d->drawScene(1.0f / 60);   // enters; scheduled work starts next frame
    for (int i = 0; i < 3; ++i) d->drawScene(1.0f / 60);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(a->timerRuns, 3);

    d->pushScene(Scene::create());
    d->drawScene(1.0f / 60);   // a still updates in this frame, then leaves the stage
    // The counts are taken after the switching frame because that frame may still add to them. The
    // five frames that follow must add nothing.
    int updatesAtPush = a->updates, timersAtPush = a->timerRuns;
    for (int i = 0; i < 5; ++i) d->drawScene(1.0f / 60);
    EXPECT_EQ(a->updates, updatesAtPush);
    EXPECT_EQ(a->timerRuns, timersAtPush);

    d->popScene();
    d->drawScene(1.0f / 60);
    // One frame carries out the pop and brings the scene back; the second gives its resumed work a
    // full frame in which to run.
    d->drawScene(1.0f / 60);
    EXPECT_GT(a->updates, updatesAtPush);
    EXPECT_GT(a->timerRuns, timersAtPush);
    d->reset();
    a->release();
}

}  // namespace
