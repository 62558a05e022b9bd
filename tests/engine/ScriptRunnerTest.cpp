// Running scripts against a live scene graph: frame counting, pressing menu items,
// expectations with line numbers, game-registered commands, dumps.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/InputPlayer.h"
#include "engine/testing/InputRecorder.h"
#include "engine/testing/LaunchOptions.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace {

// Runs scripts against a small live tree: a scene with tag 5 holds a layer, which holds a menu
// with one shown and one hidden item. The item callbacks count their presses in the fixture, so a
// test can tell whether a press really reached an item.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Director and Input are singletons shared by the whole test process; without a reset
        // here, state from an earlier test would carry over.
        Director::getInstance()->reset();
        Input::getInstance()->reset();
        scene = Scene::create();
        scene->setTag(5);
        Layer* layer = Layer::create();
        layer->setName("layer");
        scene->addChild(layer);
        start = MenuItem::create([this](Ref*) { ++startPresses; });
        start->setSelectorName("onStartPressed");
        start->setName("startButton");
        hidden = MenuItem::create([this](Ref*) { ++hiddenPresses; });
        hidden->setSelectorName("onHiddenPressed");
        hidden->setVisible(false);
        Menu* menu = Menu::createWithItems({start, hidden});
        layer->addChild(menu);
        Director::getInstance()->runWithScene(scene);
        // One frame is drawn before a script begins. It doesn't affect the expected frame counts,
        // because runScript keeps its own counter instead of using the director's total.
        Director::getInstance()->drawScene(1.0f / 60);
    }
    void TearDown() override {
        // Commands are registered on the class, not on a runner, so they outlive the test that
        // added them. The "expect save" callback holds a reference to a local of its test and must
        // not stay behind; removing it here works even when an ASSERT ends that test early.
        ScriptRunner::unregisterCommand("expect save");
        Director::getInstance()->reset();
        Input::getInstance()->reset();
        // Drained last, once the director has been reset, so objects still waiting in the pool
        // don't reach the next test.
        AutoreleasePool::getInstance()->drain();
    }
    // Runs the script to its end; returns how many frames it let run.
    int runScript(ScriptRunner& r, const std::string& text) {
        r.loadText(text, "test.zs");
        int frames = 0;
        // The runner is asked before each frame is drawn, and the loop ends without drawing when
        // it returns false, so "frames 3" gives exactly 3. The cap of 10000 frames makes a script
        // that never finishes fail its test instead of hanging it.
        while (r.onFrame(Director::getInstance()->getTotalFrames()) && frames < 10000) {
            Director::getInstance()->drawScene(1.0f / 60);
            ++frames;
        }
        return frames;
    }
    Scene* scene = nullptr;
    MenuItem* start = nullptr;
    MenuItem* hidden = nullptr;
    int startPresses = 0, hiddenPresses = 0;
};

// Frames last 1/60 second, so "wait 0.5" takes 30 of them and "wait 0" takes none. Commands that
// don't wait, such as "log" and "expect", run together within one onFrame call, while a tap needs
// one frame. After "quit" the remaining lines are dropped, so "frames 100" adds nothing to the 5.
TEST_F(ScriptRunnerTest, WaitsCountFrames) {
    struct C { const char* script; int frames; } cases[] = {
        {"frames 3", 3}, {"wait 0.5", 30}, {"wait 0", 0}, {"frames 2\nframes 2", 4},
        {"tap 1 1", 1}, {"log hello\nexpect tag 5", 0}, {"frames 5\nquit\nframes 100", 5},
    };
    for (const C& c : cases) {
        ScriptRunner r;
        EXPECT_EQ(runScript(r, c.script), c.frames) << c.script;
        EXPECT_EQ(r.getExitCode(), 0) << c.script;
        EXPECT_TRUE(r.isFinished());
    }
}

TEST_F(ScriptRunnerTest, PressActivatesOnlyAShownEnabledItem) {
    ScriptRunner r;
    runScript(r, "press onStartPressed\npress onHiddenPressed\npress onNothing\n");
    EXPECT_EQ(startPresses, 1);
    EXPECT_EQ(hiddenPresses, 0);
    ASSERT_EQ(r.getFailures().size(), 2u);
    EXPECT_EQ(r.getFailures()[0].line, 2);
    EXPECT_EQ(r.getFailures()[1].line, 3);
    EXPECT_NE(r.getFailures()[1].message.find("onStartPressed"), std::string::npos)
        << "the failure lists what could be pressed";
    // The exit code says whether anything failed, not how often: two failures still give 1.
    EXPECT_EQ(r.getExitCode(), 1);

    // A fresh runner starts with no failures, but startPresses belongs to the fixture. It is still
    // 1 from the first script, and a disabled item must leave it there.
    start->setEnabled(false);
    ScriptRunner again;
    runScript(again, "press onStartPressed");
    EXPECT_EQ(startPresses, 1);
    EXPECT_EQ(again.getExitCode(), 1);
}

// Scenes are matched by class name and nodes by name or by numeric tag. A missing node fails even
// a "hidden" check, so a mistyped name can't pass unnoticed. The item here was given no label, and
// its text is then its selector name.
TEST_F(ScriptRunnerTest, ExpectationsPassAndFailWithTheirLineNumbers) {
    struct C { const char* line; bool passes; } cases[] = {
        {"expect scene Scene", true},       {"expect scene HomeScene", false},
        {"expect tag 5", true},             {"expect tag 1", false},
        {"expect node layer visible", true}, {"expect node layer hidden", false},
        {"expect node onHidden hidden", false},   // no node by that name
        {"expect exists startButton", true}, {"expect exists nothing", false},
        {"expect missing nothing", true},   {"expect missing layer", false},
        {"expect text startButton onStartPressed", true},
        {"expect text startButton \"other\"", false},
        {"expect node 5 visible", true},    // by tag: the scene itself
    };
    for (const C& c : cases) {
        ScriptRunner r;
        runScript(r, std::string("log first\n") + c.line);
        EXPECT_EQ(r.getExitCode(), c.passes ? 0 : 1) << c.line;
        if (!c.passes) {
            ASSERT_EQ(r.getFailures().size(), 1u) << c.line;
            EXPECT_EQ(r.getFailures()[0].line, 2) << c.line;
        }
    }
}

// Visibility is judged through the ancestors. The button's own flag is untouched; only the layer
// above it, the scene's first child, is hidden.
TEST_F(ScriptRunnerTest, HiddenParentHidesTheNode) {
    scene->getChildren()[0]->setVisible(false);
    ScriptRunner r;
    runScript(r, "expect node startButton hidden");
    EXPECT_EQ(r.getExitCode(), 0);
}

TEST_F(ScriptRunnerTest, FailedExpectationDoesNotStopTheScript) {
    ScriptRunner r;
    runScript(r, "expect tag 9\npress onStartPressed\n");
    EXPECT_EQ(startPresses, 1);
    EXPECT_EQ(r.getExitCode(), 1);
}

// A registered callback gets the words after the command name. Returning false marks the line as
// failed, and the text it stored in the error becomes the failure message unchanged.
TEST_F(ScriptRunnerTest, RegisteredCommandsGetTheirArgumentsAndReportFailure) {
    std::vector<std::string> seen;
    ScriptRunner::registerCommand("expect save", [&](const std::vector<std::string>& args, std::string* error) {
        seen = args;
        if (args.size() == 2 && args[1] == "100") return true;
        *error = "save has 50";
        return false;
    });
    ScriptRunner ok;
    runScript(ok, "expect save coins 100");
    EXPECT_EQ(ok.getExitCode(), 0);
    // The two words of the name "expect save" must not show up among the arguments.
    EXPECT_EQ(seen, (std::vector<std::string>{"coins", "100"}));
    ScriptRunner bad;
    runScript(bad, "\nexpect save coins 7");
    ASSERT_EQ(bad.getFailures().size(), 1u);
    EXPECT_EQ(bad.getFailures()[0].line, 2);
    EXPECT_EQ(bad.getFailures()[0].message, "save has 50");
}

TEST_F(ScriptRunnerTest, UnknownCommandsOrSyntaxErrorsStopBeforeAnythingRuns) {
    struct C { const char* script; int line; } cases[] = {
        {"press onStartPressed\nfly away", 2},
        {"press onStartPressed\n\ntap 1", 3},
        {"expect nothing here", 1},
    };
    for (const C& c : cases) {
        ScriptRunner r;
        EXPECT_EQ(runScript(r, c.script), 0) << c.script;
        EXPECT_EQ(startPresses, 0) << c.script;
        ASSERT_FALSE(r.getFailures().empty()) << c.script;
        EXPECT_EQ(r.getFailures()[0].line, c.line) << c.script;
        EXPECT_EQ(r.getExitCode(), 1);
    }
}

TEST_F(ScriptRunnerTest, LinesAfterTheGameEndedStillRunWithoutWaiting) {
    ScriptRunner::registerCommand("end", [](const std::vector<std::string>&, std::string*) {
        Director::getInstance()->end();
        return true;
    });
    ScriptRunner r;
    int frames = runScript(r, "frames 2\nend\nframes 100\nexpect tag 5\nexpect tag 3\n");
    // TearDown doesn't know this command, so it is removed here, before an ASSERT could leave the
    // test early.
    ScriptRunner::unregisterCommand("end");
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(r.isFinished());
    ASSERT_EQ(r.getFailures().size(), 1u);   // the checks after the end did run
    EXPECT_EQ(r.getFailures()[0].line, 5);
}

TEST_F(ScriptRunnerTest, DumpWritesTheTreeAsJson) {
    // The process id in the folder name keeps test processes running at the same time from writing
    // into each other's dumps.
    auto dir = std::filesystem::temp_directory_path() / ("zephyx_dump_" + std::to_string(::getpid()));
    ScriptRunner r;
    r.setOutputDir(dir.string());
    runScript(r, "dump tree");
    // Exactly one file must be reported; its path is then opened as it stands, so it has to be
    // usable without adding the output folder.
    ASSERT_EQ(r.getWrittenFiles().size(), 1u);
    std::ifstream f(r.getWrittenFiles()[0]);
    std::stringstream text;
    text << f.rdbuf();
    const std::string json = text.str();
    EXPECT_NE(json.find("\"class\": \"Scene\""), std::string::npos);
    EXPECT_NE(json.find("\"tag\": 5"), std::string::npos);
    EXPECT_NE(json.find("\"name\": \"startButton\""), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"onStartPressed\""), std::string::npos);
    EXPECT_NE(json.find("\"visible\": false"), std::string::npos);   // the hidden item
    std::filesystem::remove_all(dir);
}

// The recorder's text must read back as the same inputs, which ties the two formats together.
// Touches carry their data in the point, tilts in the value, and "back" needs neither.
TEST(InputPlayer, ReadsFrameStampedLinesAndSkipsBadOnes) {
    InputRecorder rec;
    rec.record({3, "began", Vec2(10, 20), 0});
    rec.record({4, "tilt", Vec2(), -0.5f});
    rec.record({9, "back", Vec2(), 0});
    InputPlayer p;
    EXPECT_TRUE(p.loadText(rec.toText()));
    ASSERT_EQ(p.getInputs().size(), 3u);
    EXPECT_EQ(p.getInputs()[0].point, Vec2(10, 20));
    EXPECT_FLOAT_EQ(p.getInputs()[1].value, -0.5f);
    EXPECT_EQ(p.getInputs()[2].frame, 9u);

    InputPlayer bad;
    // Bad lines are skipped and the result is false, yet good lines are kept. "1 began 5" lacks a
    // coordinate, "2 jump" has an unknown kind, "3 back" goes back in time after frame 5, and "x
    // y" has no frame number. "6 ended 1 2" is fine, as its frame is later than 5.
    EXPECT_FALSE(bad.loadText("1 began 5\n2 jump\n5 back\n3 back\nx y\n6 ended 1 2\n"));
    ASSERT_EQ(bad.getInputs().size(), 2u);   // "5 back" and "6 ended"; the rest are bad
    EXPECT_EQ(bad.getInputs()[0].kind, "back");
    EXPECT_EQ(bad.getInputs()[1].kind, "ended");
}

// The first argument is the program name and is not read as a flag.
TEST(LaunchOptions, ReadsFlagsAndRejectsBadOnes) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(o.parse({"zephyx", "--headless", "--script", "a.zs", "--out", "o", "--frames", "12",
                         "--size", "1080x1920", "--data-dir", "d", "--fresh-data", "--seed", "7"},
                        &error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.zs");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_TRUE(o.freshData);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 7);

    // Besides unknown flags and bad values, this covers flags that depend on another:
    // "--fresh-data" needs "--data-dir", and the skill and level settings need "--autoplay".
    // Numbers must fill the whole word, so "4x" is refused rather than read as 4.
    struct C { std::vector<std::string> args; const char* part; } bad[] = {
        {{"z", "--fresh-data"}, "needs --data-dir"},
        {{"z", "--frames", "-1"}, "--frames"},
        {{"z", "--frames"}, "needs a value"},
        {{"z", "--size", "480"}, "--size"},
        {{"z", "--size", "0x800"}, "--size"},
        {{"z", "--seed", "x"}, "--seed"},
        {{"z", "--fly"}, "unknown argument"},
        {{"z", "--draw-on-demand"}, "--headless"},   // a window shows every frame
        {{"z", "--autoplay-skill", "expert"}, "goes with --autoplay"},
        {{"z", "--autoplay-levels", "1"}, "goes with --autoplay"},
        {{"z", "--autoplay", "5", "--autoplay-levels", "0"}, "--autoplay-levels"},
        {{"z", "--start-level", "0"}, "--start-level"},
        {{"z", "--start-level", "11"}, "--start-level"},   // the scenery reaches ten levels
        {{"z", "--start-level", "4x"}, "--start-level"},
    };
    // Fresh options for each case keep a flag accepted earlier from satisfying a dependency later.
    for (const C& c : bad) {
        LaunchOptions l;
        std::string e;
        EXPECT_FALSE(l.parse(c.args, &e)) << c.args.back();
        EXPECT_NE(e.find(c.part), std::string::npos) << e;
    }
    // The same flags that fail alone above are accepted once "--autoplay" is present.
    LaunchOptions tuning;
    ASSERT_TRUE(tuning.parse({"z", "--autoplay", "60", "--autoplay-skill", "average", "--start-level", "3",
                              "--autoplay-levels", "1"},
                             &error))
        << error;
    EXPECT_EQ(tuning.autoplaySkill, "average");
    EXPECT_EQ(tuning.startLevel, 3);
    EXPECT_EQ(tuning.autoplayLevels, 1);
    // 10 is the highest start level accepted, the other side of the 11 refused above. It also
    // works with a script, without "--autoplay".
    LaunchOptions scripted;
    EXPECT_TRUE(scripted.parse({"z", "--headless", "--script", "a.zs", "--start-level", "10"}, &error)) << error;
    EXPECT_EQ(scripted.startLevel, 10);
    LaunchOptions lazy;
    EXPECT_TRUE(lazy.parse({"z", "--headless", "--draw-on-demand"}, &error)) << error;
    EXPECT_TRUE(lazy.drawOnDemand);
    // With no flags, parsing succeeds and the defaults stay. A start level of 0 means that none
    // was asked for, which fits with an explicit 0 being refused.
    LaunchOptions plain;
    EXPECT_TRUE(plain.parse({"z"}, &error));
    EXPECT_FALSE(plain.drawOnDemand);
    EXPECT_FALSE(plain.hasSeed);   // nothing seeds the generator unless asked
    EXPECT_FALSE(plain.headless);
    EXPECT_EQ(plain.startLevel, 0);   // runs start at the save's level
}

}  // namespace
