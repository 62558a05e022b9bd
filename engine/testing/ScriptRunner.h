#pragma once
// Drives the running game from a script, one step per frame of the platform loop
// (install onFrame() as the platform's frame hook). Commands:
//   wait S | frames N | tap X Y | touch down|move|up X Y | press SELECTOR|NAME | tilt X
//   back [N] (N presses before one frame)
//   background | foreground | screenshot NAME | dump NAME | log TEXT | quit
//   key up|down|left|right|enter|start | wheel X Y NOTCHES
//   gamepad attach|detach | gamepad press|release BUTTON | gamepad axis AXIS VALUE
//   (a virtual pad through SDL, buttons and axes by SDL's names: a, b, start, dpdown, leftx)
//   locate SELECTOR|NAME (prints "locate NAME X Y" in window pixels, for outside input)
//   expect scene CLASS | expect tag N | expect node TAG|NAME visible|hidden
//   expect text NAME VALUE | expect exists NAME | expect missing NAME
//   tap node TARGET | tap pixel X Y | resize WxH | expect onscreen TARGET (ScreenCommands)
//   expect focus SELECTOR|NAME|none | expect gamepads N
//   await S WHAT ARGS... (expect WHAT ARGS... each frame until it holds, failing after S s)
// A failed expectation is reported with its line number and the script goes on; the run
// then exits with code 1. The game adds commands of its own with registerCommand().
#include <functional>
#include <string>
#include <vector>
#include "engine/testing/ScriptCommand.h"

namespace engine {
class Node;

class ScriptRunner {
public:
    // A registered command gets the words after its name; it returns false and fills
    // *error when its check fails. Names may be one word ("spawn") or two ("expect save").
    using CommandHandler =
        std::function<bool(const std::vector<std::string>& args, std::string* error)>;
    static void registerCommand(const std::string& name, CommandHandler handler);
    static void unregisterCommand(const std::string& name);
    static bool hasCommand(const std::string& name);

    ScriptRunner() = default;

    bool loadFile(const std::string& path);     // false and the errors when unreadable
    bool loadText(const std::string& text, const std::string& sourceName = "script");
    void setOutputDir(const std::string& dir);  // screenshots and dumps go here
    const std::string& getOutputDir() const { return outDir_; }

    // One call per loop iteration: runs commands until one needs frames to pass.
    // Returns false when the script has ended (or quit), which ends the loop.
    bool onFrame(unsigned long frame);

    bool isFinished() const { return finished_; }
    // The line about to run, or 0 once every line has run (for "stopped early" reports).
    int getPendingLine() const;
    const std::vector<ScriptError>& getFailures() const { return failures_; }
    int getExitCode() const { return failures_.empty() ? 0 : 1; }
    // Files written by screenshot and dump, in order.
    const std::vector<std::string>& getWrittenFiles() const { return written_; }

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

private:
    enum class Outcome { Next, Wait, Stop };
    Outcome execute(const ScriptCommand& cmd);
    bool runExpect(const ScriptCommand& cmd, std::string* error);
    bool runPress(const std::string& selector, std::string* error);
    bool runLocate(const std::string& name, std::string* error);
    bool runGamepad(const std::vector<std::string>& args, std::string* error);
    Outcome runAwait(const ScriptCommand& cmd);
    bool runRegistered(const ScriptCommand& cmd, bool* found, std::string* error);
    bool checkUnknownCommands();
    void fail(int line, const std::string& message);
    std::string outputPath(const std::string& name, const char* extension) const;

    std::vector<ScriptCommand> commands_;
    std::vector<ScriptError> failures_;
    std::vector<std::string> written_;
    std::string source_ = "script";
    std::string outDir_ = "out";
    size_t pc_ = 0;
    long framesToWait_ = 0;
    long awaitFramesLeft_ = -1;         // frames an await still gives its condition
    bool checked_ = false;
    bool finished_ = false;
    bool tiltHeld_ = false;
    float tilt_ = 0;
};

}  // namespace engine
