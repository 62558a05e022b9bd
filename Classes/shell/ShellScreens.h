#pragma once
// The screen factory of the game: builds the run, home, pause and save-star shop screens
// for the layers below the shell. AppShell installs it at start; tests install it too.
#include "flow/ScreenFactory.h"

class ShellScreens : public ScreenFactory {
public:
    // Installs the one shared factory into ScreenFlow (again is harmless).
    static void install();

    engine::Scene* createRunScene() override;
    engine::Scene* createHomeScene() override;
    engine::Scene* createPauseScene() override;
    engine::Scene* createSavestarShopScene() override;
};
