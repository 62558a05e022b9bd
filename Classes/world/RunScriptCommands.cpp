/*
 * Lets test scripts record the hero's climb, choose the start level and check his state and
 * steering. The commands look up the hero afresh through the running scene, so they follow a
 * change of run, and get null while another kind of scene is on top. Recording is the one part
 * that lasts between commands: a static Recorder holds the open file and the clock, and a
 * scheduled callback adds a line each time it is called. registerAll also registers the item and
 * level-finish commands.
 */
#include "world/RunScriptCommands.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/RunStartLevel.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/testing/ScriptRunner.h"
#include "hero/Zephyx.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"
#include "world/LevelFinishScriptCommands.h"
#include "world/items/ItemScriptCommands.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

Zephyx* runningHero() {
    GameScene* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    if (!scene || !scene->getGameLayer()) return nullptr;
    return scene->getGameLayer()->getZephyx();
}

struct Recorder {
    FILE* file = nullptr;
    double time = 0;
};
Recorder recorder;
const char* const kRecordKey = "RunScriptCommands.record";

void stopRecording() {
    Director::getInstance()->getScheduler()->unschedule(kRecordKey, &recorder);
    if (recorder.file) fclose(recorder.file);
    // Clearing the pointer keeps a second stop from closing the same file twice, and recordFrame
    // reads null as not recording.
    recorder.file = nullptr;
}

void recordFrame(float dt) {
    // The clock runs on even when there is no hero to record, so the times stay true across a gap:
    // with steps of 0.02 and no hero in the second, the lines read 0.02 and 0.06.
    recorder.time += dt;
    Zephyx* hero = runningHero();
    if (!recorder.file || !hero) return;
    fprintf(recorder.file, "%.4f %.3f %.3f %d %d\n", recorder.time, hero->getJumpNode()->getPositionY(),
            hero->getZephyxWorldPos().y, hero->getZephyxStateType(),
            hero->getScore());
}

bool recordCommand(const Args& args, std::string* error) {
    if (args.size() == 1 && args[0] == "stop") {
        stopRecording();
        return true;
    }
    if (args.size() != 2 || args[0] != "height") {
        *error = "usage: record height FILE | record stop";
        return false;
    }
    // Ends a recording still going before its file pointer is overwritten. If the new file cannot
    // be opened, nothing is being recorded afterwards.
    stopRecording();
    const std::string path = FileUtils::getInstance()->getWritablePath() + args[1];
    recorder.file = fopen(path.c_str(), "w");
    if (!recorder.file) {
        *error = "cannot write " + path;
        return false;
    }
    fprintf(recorder.file, "# time climb screenY state score\n");
    recorder.time = 0;
    // The delay and interval are 0 and the repeat has no end, so lines are written until
    // stopRecording removes this key.
    Director::getInstance()->getScheduler()->schedule(recordFrame, &recorder, kRecordKey, 0,
                                                      Node::kRepeatForever, 0, false);
    return true;
}

bool expectState(const Args& args, std::string* error) {
    if (args.size() != 1) {
        *error = "usage: expect state N";
        return false;
    }
    Zephyx* hero = runningHero();
    if (!hero) {
        *error = "no run is on the screen";
        return false;
    }
    // Compared as text, so the script must write the number plainly: "3" matches state 3, "03"
    // does not.
    if (std::to_string(hero->getZephyxStateType()) == args[0]) return true;
    *error = "the hero's state is " + std::to_string(hero->getZephyxStateType()) + ", not " + args[0];
    return false;
}
// Which way the hero steers: "still", "left" or "right".
bool expectSteer(const Args& args, std::string* error) {
    Zephyx* hero = runningHero();
    if (args.size() != 1 || !hero) {
        *error = hero ? "usage: expect steer still|left|right" : "no run is on the screen";
        return false;
    }
    const float speed = hero->getZephyxSpeedX();
    // Only a speed of exactly 0 counts as still; -0.5 already reads as left.
    const std::string way = speed < 0 ? "left" : speed > 0 ? "right" : "still";
    if (way == args[0]) return true;
    *error = "the hero steers " + way + " (speed " + std::to_string(speed) + "), not " + args[0];
    return false;
}

bool startLevelCommand(const Args& args, std::string* error) {
    int level = -1;
    if (args.size() == 2) level = std::atoi(args[1].c_str());
    // The conditions are tested from left to right, so RunStartLevel::set is reached only with a
    // word made of digits, and a malformed command leaves the start level as it was. The digit
    // test catches what atoi lets through: "12x" would give 12, and "-1" is refused for its minus
    // sign. A level that set itself rejects ends in the same usage message.
    if (args.size() != 2 || args[0] != "level" || args[1].empty() ||
        args[1].find_first_not_of("0123456789") != std::string::npos || !RunStartLevel::set(level)) {
        *error = "usage: start level N (1.." + std::to_string(RunStartLevel::kMaxLevel) + ", 0 for the save's level)";
        return false;
    }
    return true;
}
}  // namespace

void RunScriptCommands::registerAll() {
    ScriptRunner::registerCommand("record", recordCommand);
    ScriptRunner::registerCommand("start", startLevelCommand);
    ScriptRunner::registerCommand("expect state", expectState);
    ScriptRunner::registerCommand("expect steer", expectSteer);
    ItemScriptCommands::registerAll();
    LevelFinishScriptCommands::registerAll();
}
