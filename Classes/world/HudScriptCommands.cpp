/*
 * Gives ScriptRunner text commands that steer a run, overwrite saved counts and check the results.
 * Each handler receives the words after the command name and returns true on success, or false
 * with the reason in *error. Handlers that need the hero find him through the running scene, so
 * they fail when no run is showing. The mark command stores a value that "expect hero" and "expect
 * banked" compare with later, so it has to come first in a script.
 */
#include "world/HudScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ZephyxDataMgr.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/testing/ScriptRunner.h"
#include "hero/Zephyx.h"
#include "hud/GameOverLayer.h"
#include "hud/GameOverScene.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

// Null if the running scene is not a GameScene or has no layer, so callers must test the result
// before use.
Zephyx* runningHero() {
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    GameLayer* layer = scene ? scene->getGameLayer() : nullptr;
    return layer ? layer->getZephyx() : nullptr;
}

// The whole text must be a number: "12x" and an empty text fail, "-5" passes. On failure *out
// keeps its value and the reason is left in *error, which the callers check before they write
// their usage line.
bool toInt(const std::string& text, int* out, std::string* error) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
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
    if (a.size() == 2 && a[0] == "x" && toInt(a[1], &n, error)) {
        hero->setPositionX(static_cast<float>(n));   // puts him at a screen edge, say
        return true;
    }
    // toInt stands last in the condition, so its error is written only after the command word and
    // the word count have matched.
    if (a.size() == 2 && (a[0] == "coins" || a[0] == "score" || a[0] == "buff") &&
        toInt(a[1], &n, error)) {
        // A negative result from AddItemBuff means the kind starts no buff, and the command fails.
        if (a[0] == "coins") hero->onCoinsUpdate(n);
        else if (a[0] == "score") hero->onScoreUpdate(n);
        else if (hero->AddItemBuff(n) < 0) {
            *error = "item kind " + a[1] + " starts no buff";
            return false;
        }
        return true;
    }
    // "hero coins abc" keeps the more exact message from toInt. The usage line appears only when
    // nothing has been reported yet.
    if (error->empty()) *error = "usage: hero die | hero coins N | hero score N | hero buff KIND | hero x X";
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

// The high score is set directly, while the other two counts are changed by their difference from
// the present value. With 30 held, "set money 50" adds 20 and "set money 10" subtracts 20. An
// equal value changes nothing, but the data is still saved.
bool setCommand(const Args& a, std::string* error) {
    int n = 0;
    if (a.size() != 2 || !knownValue(a[0]) || !toInt(a[1], &n, error) || n < 0) {
        if (error->empty()) *error = "usage: set savestars|money|highscore N (N >= 0)";
        return false;
    }
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    const int now = currentValue(a[0]);
    if (a[0] == "highscore") data->setHighScore(n);
    else if (a[0] == "savestars" && n > now) data->addSavestar(n - now);
    else if (a[0] == "savestars" && n < now) data->subSavestar(now - n);
    else if (a[0] == "money" && n > now) data->addMoney(n - now);
    else if (a[0] == "money" && n < now) data->subMoney(now - n);
    data->saveData();
    // A run on the screen shows the new count, as it does when it comes back on stage.
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    if (scene && scene->getGameLayer()) scene->getGameLayer()->onSavesUpdate(data->getSavestarNum());
    return true;
}

// Reads the value the game holds in memory, whereas expectSave reads the file.
bool expectData(const Args& a, std::string* error) {
    int n = 0;
    if (a.size() != 2 || !knownValue(a[0]) || !toInt(a[1], &n, error)) {
        if (error->empty()) *error = "usage: expect data savestars|money|highscore N";
        return false;
    }
    const int now = currentValue(a[0]);
    if (now == n) return true;
    *error = "expected " + a[0] + " " + a[1] + ", the game holds " + std::to_string(now);
    return false;
}

// Both marks start at 0, so a check made without a mark compares with 0.
int markedMoney = 0;
float markedHeroX = 0;

bool markCommand(const Args& a, std::string* error) {
    if (a.size() == 1 && a[0] == "money") {
        markedMoney = ZephyxDataMgr::instance()->getMoneyNum();
        return true;
    }
    if (a.size() == 1 && a[0] == "hero") {
        Zephyx* hero = runningHero();
        if (!hero) {
            *error = "no run is on the screen";
            return false;
        }
        // Taken in world space, the same measure that expectHero reads later.
        markedHeroX = hero->getZephyxWorldPos().x;
        return true;
    }
    *error = "usage: mark money | mark hero";
    return false;
}

// Where the hero is across the screen against "mark hero": left of it, right of it, or
// still there (within a point).
bool expectHero(const Args& a, std::string* error) {
    Zephyx* hero = runningHero();
    if (a.size() != 1 || (a[0] != "left" && a[0] != "right" && a[0] != "still")) {
        *error = "usage: expect hero left|right|still";
        return false;
    }
    if (!hero) {
        *error = "no run is on the screen";
        return false;
    }
    const float x = hero->getZephyxWorldPos().x;
    // With a mark at 160, left means below 159, right means above 161, and still covers 159 to 161
    // with both ends included.
    const bool ok = a[0] == "left" ? x < markedHeroX - 1 : a[0] == "right" ? x > markedHeroX + 1
                                                                            : std::abs(x - markedHeroX) <= 1;
    if (!ok) *error = "the hero is at x " + std::to_string(x) + ", marked " + std::to_string(markedHeroX);
    return ok;
}

// On the result screen: the balance rose by exactly the coins the screen says the run
// gained since "mark money", and the labels show both.
bool expectBanked(const Args& a, std::string* error) {
    (void)a;
    auto* scene = dynamic_cast<GameOverScene*>(Director::getInstance()->getRunningScene());
    GameOverLayer* layer = scene ? scene->getLayer() : nullptr;
    if (!layer) {
        *error = "the result screen is not on the screen";
        return false;
    }
    const int money = ZephyxDataMgr::instance()->getMoneyNum();
    const int gained = layer->getGainCoins();
    // With 100 marked and 25 gained the balance must be 125. Any other change of the money after
    // the mark makes the check fail.
    if (money != markedMoney + gained) {
        *error = "balance " + std::to_string(money) + " is not " + std::to_string(markedMoney) +
                 " + the run's " + std::to_string(gained);
        return false;
    }
    // A missing label yields a text that can never equal a number, so the check fails and the
    // message shows which label is absent.
    auto textOf = [layer](const char* member) {
        Node* label = layer->getLabel(member);
        return label ? label->getDumpText() : std::string("(missing)");
    };
    // The labels must hold the bare digits; a sign or a separator in the text would not match.
    if (textOf("label_gainCoins") != std::to_string(gained) ||
        textOf("label_totalCoins") != std::to_string(money)) {
        *error = "the labels show gained " + textOf("label_gainCoins") + " and total " +
                 textOf("label_totalCoins");
        return false;
    }
    return true;
}

// Compares as text, so "7" and "07" differ. A key that is not in the file reads as an empty text.
bool expectSave(const Args& a, std::string* error) {
    if (a.size() != 2) {
        *error = "usage: expect save KEY VALUE";
        return false;
    }
    const std::string path = ZephyxDataMgr::instance()->getSaveFilePath();
    Dictionary* root = Dictionary::createWithContentsOfFile(path);
    if (!root) {
        *error = "the save file " + path + " cannot be read";
        return false;
    }
    const String* value = root->valueForKey(a[0]);
    const std::string text = value ? value->getString() : "";
    if (text == a[1]) return true;
    *error = "the save file holds '" + text + "' under " + a[0] + ", expected " + a[1];
    return false;
}
}  // namespace

// Names such as "expect data" are registered as a whole, so the first argument a handler sees is
// the word after them.
void HudScriptCommands::registerAll() {
    ScriptRunner::registerCommand("hero", heroCommand);
    ScriptRunner::registerCommand("set", setCommand);
    ScriptRunner::registerCommand("expect data", expectData);
    ScriptRunner::registerCommand("expect save", expectSave);
    ScriptRunner::registerCommand("mark", markCommand);
    ScriptRunner::registerCommand("expect hero", expectHero);
    ScriptRunner::registerCommand("expect banked", expectBanked);
}
