/*
 * Ends the game over a screen file that cannot be loaded: the log line comes first, then the error
 * box, and only then the Director's end, so the player is told before the game stops.
 */
#include "flow/StartupFailure.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

using namespace engine;

std::string StartupFailure::messageFor(const std::string& sceneFile) {
    return "the screen file \"" + sceneFile + "\" is missing or damaged, so the game cannot go on. "
           "Reinstalling the game brings it back.";
}

void StartupFailure::stop(const std::string& sceneFile) {
    logError("StartupFailure: %s cannot be loaded, the game ends", sceneFile.c_str());
    Platform::getInstance()->showError("Zephyx", messageFor(sceneFile));
    Director::getInstance()->end(kExitCode);
}
