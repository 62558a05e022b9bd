#pragma once
// The application used when the game's shell is not available: sets up the design
// resolution and search paths like the game does and shows the engine demo.
#include "engine/platform/Application.h"

class DemoApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
