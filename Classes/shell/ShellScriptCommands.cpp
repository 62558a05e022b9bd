/*
 * Gives scripts commands that inspect or change the running game and report through a bool and an
 * error text. Handlers check their argument count first; the value checks then turn the live value
 * into text and compare it through same. registerAll ties each handler to its command name, and
 * the arguments hold only the words after that name: "expect music paused" reaches expectMusic as
 * the single argument "paused".
 */
#include "shell/ShellScriptCommands.h"

#include <string>
#include <vector>

#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/ScriptRunner.h"
#include "store/BuyConfirmDlgLoader.h"
#include "store/BuyFaildLackCoinDlgLoader.h"
#include "store/BuySuccDialogLoader.h"

#include "config/SysCfg.h"
#include "config/SysCfgManager.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

// On a match error is left untouched. The count excludes the command's own name, so "expect
// ending" asks for n = 0.
bool wantArgs(const Args& args, size_t n, const char* usage, std::string* error) {
    if (args.size() == n) return true;
    *error = std::string("usage: ") + usage;
    return false;
}

// The comparison is on exact text, so a number has to be written as std::to_string prints it: an
// expected "03" does not match a count of 3.
bool same(const std::string& what, const std::string& actual, const std::string& expected,
          std::string* error) {
    if (actual == expected) return true;
    *error = what + " is '" + actual + "', expected '" + expected + "'";
    return false;
}

// These are the words a script writes after "expect music", so renaming one here breaks the
// scripts that use it.
const char* musicStateName(Audio::MusicState s) {
    switch (s) {
        case Audio::MusicState::Playing: return "playing";
        case Audio::MusicState::Paused: return "paused";
        case Audio::MusicState::Stopped: return "stopped";
    }
    return "?";
}

bool expectMusic(const Args& args, std::string* error) {
    if (!wantArgs(args, 1, "expect music playing|paused|stopped|silent", error)) return false;
    // Handled before the state comparison because musicStateName has no "silent" to return, so
    // comparing the names could not succeed.
    if (args[0] == "silent") {   // paused or stopped: nothing is heard
        if (!Audio::getInstance()->isBackgroundMusicPlaying()) return true;
        *error = "music is playing, expected silence";
        return false;
    }
    // A misspelt state is no usage error; it fails here as a mismatch that shows the actual state.
    return same("music", musicStateName(Audio::getInstance()->getMusicState()), args[0], error);
}

bool audioClear(const Args& args, std::string* error) {
    if (!wantArgs(args, 1, "audio clear", error)) return false;
    if (args[0] != "clear") {
        *error = "unknown audio action '" + args[0] + "'";
        return false;
    }
    Audio::getInstance()->clearRequestLog();
    return true;
}

bool expectEffects(const Args& args, std::string* error) {
    if (!wantArgs(args, 1, "expect effects N", error)) return false;
    const auto& heard = Audio::getInstance()->getEffectRequests();
    if (same("effects played", std::to_string(heard.size()), args[0], error)) return true;
    // Adds the latest request to the message same has just written, as a hint to what was heard.
    // The empty test is needed because back() on an empty list is undefined.
    if (!heard.empty()) *error += " (last: " + heard.back() + ")";
    return false;
}

bool expectSetting(const Args& args, std::string* error) {
    if (!wantArgs(args, 2, "expect setting NAME VALUE", error)) return false;
    const SysCfg* cfg = SysCfgManager::create()->getCfg(args[0]);
    // An absent setting compares as "<missing>", so a script can expect that very word to check
    // that the setting does not exist.
    return same("setting " + args[0], cfg ? cfg->getValue() : "<missing>", args[1], error);
}

bool expectScenes(const Args& args, std::string* error) {
    if (!wantArgs(args, 1, "expect scenes N", error)) return false;
    return same("scene count", std::to_string(Director::getInstance()->getSceneCount()), args[0], error);
}

bool expectKv(const Args& args, std::string* error) {
    if (!wantArgs(args, 3, "expect kv bool|int KEY VALUE", error)) return false;
    UserDefault* store = UserDefault::getInstance();
    // Tested before the typed reads, whose defaults of false and 0 would make an absent key look
    // like a stored value. Expecting "<missing>" checks that the key is absent.
    if (!store->hasKey(args[1])) return same("key " + args[1], "<missing>", args[2], error);
    if (args[0] == "bool") {
        return same("key " + args[1], store->getBoolForKey(args[1], false) ? "true" : "false", args[2], error);
    }
    return same("key " + args[1], std::to_string(store->getIntegerForKey(args[1], 0)), args[2], error);
}

bool expectEnding(const Args& args, std::string* error) {
    if (!wantArgs(args, 0, "expect ending", error)) return false;
    if (Director::getInstance()->isEnding()) return true;
    *error = "the game is still running";
    return false;
}
// Shows a purchase dialog over the running screen the way the save-star shop does: at the
// window's centre, as a child of the screen's layer.
bool showDialog(const Args& args, std::string* error) {
    // Only "show" is the registered name, so "show dialog lack" arrives as "dialog" and "lack".
    // The count is tested first, so args[0] is read only when it exists.
    if (!wantArgs(args, 2, "show dialog confirm|lack|succ", error) || args[0] != "dialog") {
        *error = "usage: show dialog confirm|lack|succ";
        return false;
    }
    DialogLayer* dialog = nullptr;
    if (args[1] == "confirm") dialog = BuyConfirmDlgLoader::load();
    else if (args[1] == "lack") dialog = BuyFaildLackCoinDlgLoader::load();
    else if (args[1] == "succ") dialog = BuySuccDialogLoader::load();
    else {
        *error = "unknown dialog '" + args[1] + "'";
        return false;
    }
    Scene* scene = Director::getInstance()->getRunningScene();
    // Checked before older dialogs are removed, so a failed command leaves the screen as it was.
    // The empty test also guards the front() call below.
    if (!dialog || !scene || scene->getChildren().empty()) {
        *error = "the dialog could not be shown";
        return false;
    }
    // One dialog at a time, as in the game: a dialog shown before is taken away.
    Node* screen = scene->getChildren().front();
    // Collected first and removed in a second loop, because removeFromParent changes the child
    // list that this loop walks.
    std::vector<Node*> shown;
    for (Node* child : screen->getChildren()) {
        if (dynamic_cast<DialogLayer*>(child)) shown.push_back(child);
    }
    for (Node* old : shown) old->removeFromParent(true);
    const Size win = Director::getInstance()->getWinSize();
    dialog->setPosition(win.width / 2, win.height / 2);
    screen->addChild(dialog);
    return true;
}
}  // namespace

// The registered name decides which words a handler sees: with "expect kv" as the name, expectKv
// receives only the type, the key and the value.
void ShellScriptCommands::registerAll() {
    ScriptRunner::registerCommand("show", showDialog);
    ScriptRunner::registerCommand("expect music", expectMusic);
    ScriptRunner::registerCommand("audio", audioClear);
    ScriptRunner::registerCommand("expect effects", expectEffects);
    ScriptRunner::registerCommand("expect setting", expectSetting);
    ScriptRunner::registerCommand("expect scenes", expectScenes);
    ScriptRunner::registerCommand("expect kv", expectKv);
    ScriptRunner::registerCommand("expect ending", expectEnding);
}
