/*
 * Steps a parsed script through the running game, a batch of commands per onFrame() call.
 * loadText() fills commands_, and the first onFrame() checks the names before anything runs; from
 * then on execute() is called on the command at pc_ until one answers Wait or Stop. Input commands
 * inject their events and then wait, so the game gets a frame to react before the next line. Names
 * execute() does not handle itself go to the registry of game commands, which all runners share,
 * and then to the built-in expectations. A failed command is recorded and the script goes on.
 */
#include "engine/testing/ScriptRunner.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GamepadInput.h"
#include "engine/platform/Input.h"
#include "engine/platform/VirtualGamepad.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"
#include "engine/testing/SceneDump.h"
#include "engine/testing/ScreenCommands.h"
#include "engine/testing/ScriptParser.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {
namespace {

// The map is built on first use, so a command can be registered even while other files' static
// objects are still being constructed.
std::map<std::string, ScriptRunner::CommandHandler>& registry() {
    static std::map<std::string, ScriptRunner::CommandHandler> commands;
    return commands;
}

// The result of parseNumber() is dropped because the parser has already checked the number formats
// of built-in commands.
float number(const std::string& word) {
    float v = 0;
    ScriptParser::parseNumber(word, &v);
    return v;
}

Scene* runningScene() { return Director::getInstance()->getRunningScene(); }

// What scripts call a button: its selector, else its name (dialog buttons have no selector).
std::string buttonName(const MenuItem* item) {
    return item->getSelectorName().empty() ? item->getName() : item->getSelectorName();
}

// A menu item a player could press: shown, enabled, and in an enabled menu if in one.
bool isPressable(MenuItem* item) {
    if (!item->isEnabled() || !NodeQuery::isShown(item)) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    return !menu || menu->isEnabled();
}

}  // namespace

// Registering a name again replaces its handler. Game commands must be in place before the first
// onFrame(), or checkUnknownCommands() rejects the script.
void ScriptRunner::registerCommand(const std::string& name, CommandHandler handler) {
    registry()[name] = std::move(handler);
}

void ScriptRunner::unregisterCommand(const std::string& name) { registry().erase(name); }

bool ScriptRunner::hasCommand(const std::string& name) { return registry().count(name) > 0; }

bool ScriptRunner::loadFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        logError("script: cannot open %s", path.c_str());
        std::fprintf(stderr, "%s: cannot open the script\n", path.c_str());
        failures_.push_back({0, "cannot open " + path});
        return false;
    }
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return loadText(text, path);
}

// Rewinds the runner to the start of a new script. Clearing checked_ makes the next onFrame()
// check the names again. After a parse error the good lines stay in commands_, but the recorded
// failures keep them from running.
bool ScriptRunner::loadText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    commands_.clear();
    pc_ = 0;
    finished_ = false;
    checked_ = false;
    std::vector<ScriptError> errors;
    bool ok = ScriptParser::parse(text, &commands_, &errors);
    for (const ScriptError& e : errors) fail(e.line, e.message);
    return ok;
}

int ScriptRunner::getPendingLine() const {
    // During a counted wait pc_ has already moved past the waiting command, so the line is one
    // back. An await moves pc_ back to itself, so the return below reports it correctly.
    if (framesToWait_ > 0 && pc_ > 0) return commands_[pc_ - 1].line;
    return pc_ < commands_.size() ? commands_[pc_].line : 0;
}

void ScriptRunner::setOutputDir(const std::string& dir) { outDir_ = dir.empty() ? "." : dir; }

// Records the failure, which turns the exit code to 1, and prints it as "source:line: message". It
// does not stop the script; callers decide what comes next.
void ScriptRunner::fail(int line, const std::string& message) {
    failures_.push_back({line, message});
    std::fprintf(stderr, "%s:%d: %s\n", source_.c_str(), line, message.c_str());
    logError("script %s:%d: %s", source_.c_str(), line, message.c_str());
}

// Adds the extension only when the name lacks it: with the output directory "out", both "shot" and
// "shot.png" give out/shot.png. The match is case-sensitive, so "shot.PNG" becomes shot.PNG.png.
std::string ScriptRunner::outputPath(const std::string& name, const char* extension) const {
    std::string file = name;
    const std::string ext(extension);
    if (file.size() < ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
        file += ext;
    return (std::filesystem::path(outDir_) / file).string();
}

bool ScriptRunner::checkUnknownCommands() {
    // Game commands are registered at launch, after the script was read: check them now.
    bool ok = true;
    for (const ScriptCommand& cmd : commands_) {
        if (ScriptParser::isBuiltin(cmd.name) || hasCommand(cmd.name)) continue;
        // Without a space find() gives npos and this is the whole name. The first word alone is
        // accepted because runRegistered() falls back to it in the same way. The loop goes on
        // after a miss so that one run reports every unknown name.
        std::string firstWord = cmd.name.substr(0, cmd.name.find(' '));
        if (hasCommand(firstWord)) continue;
        fail(cmd.line, "unknown command '" + cmd.name + "'");
        ok = false;
    }
    return ok;
}

// The order matters: the name check comes first, then the held tilt, then any wait still running,
// and only then new commands. Once it has returned false, later calls do nothing until another
// script is loaded.
bool ScriptRunner::onFrame(unsigned long frame) {
    (void)frame;
    if (finished_) return false;
    if (!checked_) {
        checked_ = true;
        if (!failures_.empty() || !checkUnknownCommands()) {
            finished_ = true;   // a script that cannot be read is not run at all
            return false;
        }
    }
    // Once the game has ended no frame will come: waits are over at once, and the lines
    // after them (an expectation that the game ended, say) still run.
    const bool ending = Director::getInstance()->isEnding();
    if (ending) framesToWait_ = 0;
    // The tilt is injected again on every frame, before the wait check, so it also holds while the
    // script waits. Nothing here lets go of it: "tilt 0" holds a level device.
    if (tiltHeld_ && !ending) Input::getInstance()->injectTilt(tilt_);
    if (framesToWait_ > 0) {
        --framesToWait_;
        return true;
    }
    while (pc_ < commands_.size()) {
        // pc_ moves on before the command runs, and runAwait() relies on that when it steps back
        // to repeat itself. execute() gets a reference into commands_, so the list must not change
        // while a command runs.
        Outcome o = execute(commands_[pc_++]);
        // A Wait is honoured only while the game goes on. If the command has just ended the game,
        // the loop carries straight on with the remaining lines.
        if (o == Outcome::Wait && !Director::getInstance()->isEnding()) return true;
        if (o == Outcome::Stop) break;
    }
    framesToWait_ = 0;
    finished_ = true;
    return false;
}

// Runs one command and tells onFrame() whether to go on, let a frame pass or stop. Arguments are
// indexed without a size check, which relies on the parser having checked the counts of built-in
// commands. Being matched first, the names below win over game commands registered under the same
// name.
ScriptRunner::Outcome ScriptRunner::execute(const ScriptCommand& cmd) {
    const std::string& n = cmd.name;
    const auto& a = cmd.args;
    Input* input = Input::getInstance();
    // Waits count the frame that this call lets run.
    auto waitFrames = [this](long frames) {
        if (frames <= 0) return Outcome::Next;
        // "frames 3" stores 2: this call lets the first frame run, the next two calls count down 2
        // and 1, and the call after those runs the next command.
        framesToWait_ = frames - 1;
        return Outcome::Wait;
    };
    // "wait 0.5" is 0.5 * 60 = 30 frames. "wait 0.001" rounds to 0 frames and goes on within the
    // same call.
    if (n == "wait") return waitFrames(std::lround(number(a[0]) / kFrameSeconds));
    if (n == "frames") return waitFrames(std::lround(number(a[0])));
    if (n == "tap") {
        Vec2 p(number(a[0]), number(a[1]));
        // Both ends of the touch are injected before a single frame; use "touch down" and "touch
        // up" to hold it longer.
        input->injectTouchBegan(p);
        input->injectTouchEnded(p);
        return waitFrames(1);
    }
    if (n == "tap node" || n == "tap pixel" || n == "resize") {
        std::string error;
        bool ok = n == "tap node"    ? ScreenCommands::tapNode(a[0], &error)
                  : n == "tap pixel" ? ScreenCommands::tapPixel(number(a[0]), number(a[1]), &error)
                                     : ScreenCommands::resize(a[0], &error);
        // When nothing was injected there is nothing to react to, so a failure takes no frame.
        if (!ok) {
            fail(cmd.line, error);
            return Outcome::Next;
        }
        return waitFrames(1);
    }
    if (n == "touch down" || n == "touch move" || n == "touch up") {
        Vec2 p(number(a[0]), number(a[1]));
        if (n == "touch down") input->injectTouchBegan(p);
        if (n == "touch move") input->injectTouchMoved(p);
        if (n == "touch up") input->injectTouchEnded(p);
        return waitFrames(1);
    }
    if (n == "press") {
        std::string error;
        if (!runPress(a[0], &error)) {
            fail(cmd.line, error);
            return Outcome::Next;
        }
        return waitFrames(1);
    }
    if (n == "tilt") {
        tilt_ = number(a[0]);
        tiltHeld_ = true;
        // onFrame() has already injected this frame's tilt, so the new value is sent now instead
        // of one frame late.
        input->injectTilt(tilt_);
        return Outcome::Next;
    }
    if (n == "back") {
        // "back N": N presses before one frame, as a player hammering the key would.
        const long times = a.empty() ? 1 : std::max(1L, std::lround(number(a[0])));
        for (long i = 0; i < times; ++i) input->injectBackKey();
        return waitFrames(1);
    }
    if (n == "background") {
        input->injectBackground();
        return waitFrames(1);
    }
    if (n == "key") {
        int direction = 0;
        if (ScriptParser::keyDirection(a[0], &direction)) input->injectNavigate(direction);
        else if (a[0] == "enter") input->injectActivate();
        else input->injectMenuKey();
        return waitFrames(1);
    }
    if (n == "wheel") {
        input->injectScroll(Vec2(number(a[0]), number(a[1])), number(a[2]));
        return waitFrames(1);
    }
    if (n == "await") return runAwait(cmd);
    if (n == "gamepad") {
        std::string error;
        if (!runGamepad(a, &error)) fail(cmd.line, error);
        return waitFrames(1);
    }
    if (n == "locate") {
        std::string error;
        if (!runLocate(a[0], &error)) fail(cmd.line, error);
        return Outcome::Next;
    }
    if (n == "foreground") {
        input->injectForeground();
        return waitFrames(1);
    }
    if (n == "screenshot") {
        std::string path = outputPath(a[0], ".png");
        Director* director = Director::getInstance();
        Renderer* r = director->getRenderer();
        std::error_code ec;
        // An error here is not reported by itself; if the directory is missing, saving the picture
        // fails and that is reported.
        std::filesystem::create_directories(outDir_, ec);
        // Frames drawn on demand: the screen holds nothing yet, so draw this frame now.
        const bool drawn = director->isDrawingEnabled();
        if (!r || !(drawn ? r->saveScreenshot(path) : director->saveScreenshot(path))) {
            fail(cmd.line, "screenshot " + path + " could not be written");
        } else {
            written_.push_back(path);
        }
        return Outcome::Next;
    }
    if (n == "dump") {
        std::string path = outputPath(a[0], ".json");
        if (!SceneDump::writeFile(runningScene(), path)) {
            fail(cmd.line, "dump " + path + " could not be written");
        } else {
            written_.push_back(path);
        }
        return Outcome::Next;
    }
    if (n == "log") {
        std::string text = a.empty() ? "" : a[0];
        std::printf("script: %s\n", text.c_str());
        // Flushed at once so that a program reading the output through a pipe sees the line while
        // the game is still running.
        std::fflush(stdout);
        log("script: %s", text.c_str());
        return Outcome::Next;
    }
    if (n == "quit") {
        // Stop skips the lines after "quit", whereas a game that ends by itself still has its
        // remaining lines run.
        Director::getInstance()->end();
        return Outcome::Stop;
    }

    std::string error;
    bool found = false;
    // The registry is asked before runExpect(), so a game can put its own check in place of a
    // built-in expectation.
    bool ok = runRegistered(cmd, &found, &error);
    if (!found && n.rfind("expect ", 0) == 0) {
        found = true;
        ok = runExpect(cmd, &error);
    }
    // The name passed the check on the first frame, so this is reached, for instance, when a
    // handler has unregistered the command since.
    if (!found) {
        ok = false;
        error = "unknown command '" + n + "'";
    }
    if (!ok) fail(cmd.line, error.empty() ? "'" + n + "' failed" : error);
    return Outcome::Next;
}

// Sets *found apart from the result, so callers can tell a missing command from one whose check
// failed.
bool ScriptRunner::runRegistered(const ScriptCommand& cmd, bool* found, std::string* error) {
    auto& commands = registry();
    auto it = commands.find(cmd.name);
    std::vector<std::string> args = cmd.args;
    if (it == commands.end() && !ScriptParser::isBuiltin(cmd.name)) {
        // A one-word game command whose first argument was taken for a second word.
        size_t space = cmd.name.find(' ');
        if (space != std::string::npos) {
            // With "spawn" registered, a command named "spawn enemy" with the argument "3" calls
            // it with "enemy", "3".
            it = commands.find(cmd.name.substr(0, space));
            args.insert(args.begin(), cmd.name.substr(space + 1));
        }
    }
    if (it == commands.end()) {
        *found = false;
        return false;
    }
    *found = true;
    CommandHandler handler = it->second;   // it may unregister itself
    return handler(args, error);
}

// Checks one expectation against the present state without changing it, so runAwait() can repeat
// it every frame. Without a running scene every expectation fails, even those that do not look at
// the scene.
bool ScriptRunner::runExpect(const ScriptCommand& cmd, std::string* error) {
    const std::string& n = cmd.name;
    const auto& a = cmd.args;
    Scene* scene = runningScene();
    if (!scene) {
        *error = "'" + n + "': no scene is running";
        return false;
    }
    if (n == "expect scene") {
        if (a[0] == scene->getClassName()) return true;
        *error = std::string("expected scene ") + a[0] + ", running " + scene->getClassName();
        return false;
    }
    if (n == "expect tag") {
        int want = static_cast<int>(number(a[0]));
        if (scene->getTag() == want) return true;
        *error = "expected scene tag " + a[0] + ", running scene has tag " +
                 std::to_string(scene->getTag());
        return false;
    }
    if (n == "expect node") {
        Node* node = NodeQuery::findByNameOrTag(scene, a[0]);
        if (!node) {
            *error = "no node '" + a[0] + "' in the running scene";
            return false;
        }
        bool shown = NodeQuery::isShown(node);
        // Comparing the two booleans covers both words: a hidden node with "hidden" gives false ==
        // false and passes.
        if (shown == (a[1] == "visible")) return true;
        *error = "node '" + a[0] + "' is " + (shown ? "visible" : "hidden") + ", expected " + a[1];
        return false;
    }
    if (n == "expect text") {
        Node* node = NodeQuery::findByName(scene, a[0]);
        if (!node) {
            *error = "no node named '" + a[0] + "' in the running scene";
            return false;
        }
        std::string text = node->getDumpText();
        if (text == a[1]) return true;
        *error = "node '" + a[0] + "' shows \"" + text + "\", expected \"" + a[1] + "\"";
        return false;
    }
    if (n == "expect onscreen") return ScreenCommands::expectOnScreen(a[0], error);
    if (n == "expect exists" || n == "expect missing") {
        bool exists = NodeQuery::findByNameOrTag(scene, a[0]) != nullptr;
        if (exists == (n == "expect exists")) return true;
        *error = "node '" + a[0] + "' " + (exists ? "exists" : "does not exist");
        return false;
    }
    if (n == "expect gamepads") {
        const int want = static_cast<int>(number(a[0]));
        if (GamepadInput::getOpenCount() == want) return true;
        *error = "expected " + a[0] + " gamepads in use, the game has " + std::to_string(GamepadInput::getOpenCount());
        return false;
    }
    if (n == "expect focus") {
        FocusNavigator* focus = FocusNavigator::getInstance();
        // A focus that is not shown counts as "none", even if the navigator would still name an
        // item.
        MenuItem* item = focus->isShown() ? focus->getFocused(scene) : nullptr;
        const std::string got = item ? buttonName(item) : "none";
        if (got == a[0]) return true;
        *error = "the focus is on " + got + ", expected " + a[0];
        return false;
    }
    *error = "unknown expectation '" + n + "'";
    return false;
}

ScriptRunner::Outcome ScriptRunner::runAwait(const ScriptCommand& cmd) {
    const ScriptCommand inner = ScriptParser::awaitedExpectation(cmd);
    // -1 means no await is under way, so the budget is set on the first look only. "await 0.05"
    // gives 3 frames and so up to 4 looks, the last with 0 left.
    if (awaitFramesLeft_ < 0) awaitFramesLeft_ = std::lround(number(cmd.args[0]) / kFrameSeconds);
    std::string error;
    bool found = false;
    bool ok = runRegistered(inner, &found, &error);
    if (!found) ok = runExpect(inner, &error);
    if (ok || awaitFramesLeft_ <= 0 || Director::getInstance()->isEnding()) {
        // Reset on success and failure alike, so that the next await sets its own budget.
        awaitFramesLeft_ = -1;
        if (!ok) fail(cmd.line, "after " + cmd.args[0] + " s: " + (error.empty() ? inner.name + " failed" : error));
        return Outcome::Next;
    }
    --awaitFramesLeft_;
    --pc_;   // look again next frame
    return Outcome::Wait;
}

bool ScriptRunner::runGamepad(const std::vector<std::string>& a, std::string* error) {
    const std::string& what = a[0];
    bool ok = true;
    if (what == "attach") ok = VirtualGamepad::attach();
    else if (what == "detach") VirtualGamepad::detach();
    else if (what == "press" || what == "release") ok = VirtualGamepad::setButton(a[1], what == "press");
    else ok = VirtualGamepad::setAxis(a[1], number(a[2]));
    if (!ok) *error = "gamepad " + what + (a.size() > 1 ? " " + a[1] : "") + ": no virtual gamepad, or no such button";
    return ok;
}

// Takes the first pressable button of that name, so a hidden or disabled one with the same name is
// passed over.
bool ScriptRunner::runLocate(const std::string& name, std::string* error) {
    Scene* scene = runningScene();
    MenuItem* target = nullptr;
    NodeQuery::findFirst(scene, [&](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        if (!item || buttonName(item) != name || !isPressable(item)) return false;
        target = item;
        return true;
    });
    if (!target) {
        *error = "locate " + name + ": no visible, enabled button of that name";
        return false;
    }
    // The centre of the button as drawn, in the window's own pixels (y down), for tools that
    // click from outside the game.
    Director* d = Director::getInstance();
    const Vec2 world = target->convertToWorldSpace(Vec2(target->getContentSize().width / 2, target->getContentSize().height / 2));
    const Vec2 pixel = d->convertToWindow(world);
    std::printf("locate %s %d %d\n", name.c_str(), static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)));
    std::fflush(stdout);
    return true;
}

// Activates the item directly, without a touch. The search goes past a matching item that cannot
// be pressed, in case a later one of the same name can.
bool ScriptRunner::runPress(const std::string& selector, std::string* error) {
    Scene* scene = runningScene();
    std::string seen;
    MenuItem* target = nullptr;
    NodeQuery::findFirst(scene, [&](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        if (!item || buttonName(item).empty()) return false;
        if (buttonName(item) == selector && isPressable(item)) {
            target = item;
            return true;
        }
        // Collects the names passed over for the error text, such as "play, shop (not pressable)",
        // which tells a misspelt selector from a disabled item.
        seen += (seen.empty() ? "" : ", ") + buttonName(item) + (isPressable(item) ? "" : " (not pressable)");
        return false;
    });
    if (!target) {
        *error = "press " + selector + ": no visible, enabled menu item with that selector" +
                 (seen.empty() ? std::string(" (none on screen)") : " (on screen: " + seen + ")");
        return false;
    }
    target->retain();   // the handler may remove the item or replace the whole scene
    target->activate();
    target->release();
    return true;
}

}  // namespace engine
