/*
 * Registers script commands that drive and check a running game. "hero" acts on the hero of the
 * scene on screen, "set" changes the saved data and writes it out, and the two "expect" commands
 * compare a value with the data in memory or with the save file. A command that fails returns
 * false and leaves its reason in the error string, which has to arrive empty because the usage
 * texts are filled in only then.
 */
#include "hud/HudScriptCommands.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "config/ZephyxDataMgr.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/testing/ScriptRunner.h"
#include "hero/Zephyx.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

// Gives null when the running scene is not a GameScene or has no game layer yet, so callers test
// only the hero.
Zephyx* runningHero() {
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    GameLayer* layer = scene ? scene->getGameLayer() : nullptr;
    return layer ? layer->getZephyx() : nullptr;
}

bool toInt(const std::string& text, int* out, std::string* error) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be digits: "12a" stops at the 'a' and fails. Empty text needs its own
    // test, since there the end pointer already sits on the terminator.
    if (text.empty() || *end != '\0') {
        *error = "not a whole number: '" + text + "'";
        return false;
    }
    *out = static_cast<int>(v);
    return true;
}

bool heroCommand(const Args& a, std::string* error) {
    Zephyx* hero = runningHero();
    if (!hero) {
        *error = "no run is on the screen";
        return false;
    }
    if (a.size() == 1 && a[0] == "die") {
        hero->stateNormalToDeath();
        return true;
    }
    int n = 0;
    if (a.size() == 2 && (a[0] == "coins" || a[0] == "score") && toInt(a[1], &n, error)) {
        if (a[0] == "coins") hero->onCoinsUpdate(n);
        else hero->onScoreUpdate(n);
        return true;
    }
    // After a bad number such as "coins x" the error from toInt is kept; the usage text covers the
    // other cases.
    if (error->empty()) *error = "usage: hero die | hero coins N | hero score N";
    return false;
}

// Any name other than the first two reads the high score, so callers check knownValue first.
int currentValue(const std::string& what) {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    if (what == "savestars") return data->getSavestarNum();
    if (what == "money") return data->getMoneyNum();
    return data->getHighScore();
}

bool knownValue(const std::string& what) {
    return what == "savestars" || what == "money" || what == "highscore";
}

bool setCommand(const Args& a, std::string* error) {
    int n = 0;
    // The count is tested first because the later tests index both arguments. A negative number
    // parses without an error text and so gets the usage line.
    if (a.size() != 2 || !knownValue(a[0]) || !toInt(a[1], &n, error) || n < 0) {
        if (error->empty()) *error = "usage: set savestars|money|highscore N (N >= 0)";
        return false;
    }
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    // Stars and money are changed by difference: holding 5, "set money 8" adds 3 and "set money 1"
    // subtracts 4. An equal value changes nothing but is still saved.
    const int now = currentValue(a[0]);
    if (a[0] == "highscore") data->setHighScore(n);
    else if (a[0] == "savestars" && n > now) data->addSavestar(n - now);
    else if (a[0] == "savestars" && n < now) data->subSavestar(now - n);
    else if (a[0] == "money" && n > now) data->addMoney(n - now);
    else if (a[0] == "money" && n < now) data->subMoney(now - n);
    data->saveData();
    return true;
}

bool expectData(const Args& a, std::string* error) {
    int n = 0;
    if (a.size() != 2 || !knownValue(a[0]) || !toInt(a[1], &n, error)) {
        if (error->empty()) *error = "usage: expect data savestars|money|highscore N";
        return false;
    }
    // Compared as numbers against the data in memory, so "07" matches 7; expectSave compares text
    // instead.
    const int now = currentValue(a[0]);
    if (now == n) return true;
    *error = "expected " + a[0] + " " + a[1] + ", the game holds " + std::to_string(now);
    return false;
}

bool expectSave(const Args& a, std::string* error) {
    if (a.size() != 2) {
        *error = "usage: expect save KEY VALUE";
        return false;
    }
    const std::string path = ZephyxDataMgr::instance()->getSaveFilePath();
    // The file is read again at each call, so the check sees what was really written and not the
    // values in memory.
    Dictionary* root = Dictionary::createWithContentsOfFile(path);
    if (!root) {
        *error = "the save file " + path + " cannot be read";
        return false;
    }
    const String* value = root->valueForKey(a[0]);
    // A missing key counts as empty text, so expecting an empty value also passes when the key is
    // absent.
    const std::string text = value ? value->getString() : "";
    if (text == a[1]) return true;
    *error = "the save file holds '" + text + "' under " + a[0] + ", expected " + a[1];
    return false;
}
}  // namespace

void HudScriptCommands::registerAll() {
    ScriptRunner::registerCommand("hero", heroCommand);
    ScriptRunner::registerCommand("set", setCommand);
    ScriptRunner::registerCommand("expect data", expectData);
    ScriptRunner::registerCommand("expect save", expectSave);
}
