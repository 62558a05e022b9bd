#pragma once
// The game cannot go on without a screen it needs to play (the home screen, the run's
// HUD): rather than stay on a dead screen, it tells the player plainly which file is
// missing or damaged (an error box in a window; stderr always) and ends with exit code 1.
#include <string>

class StartupFailure {
public:
    static void stop(const std::string& sceneFile);
    static std::string messageFor(const std::string& sceneFile);

    static constexpr int kExitCode = 1;
};
