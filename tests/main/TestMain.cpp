// The main of every test program: each test starts from the shared TestEnvironment, and
// the game's screens are built by the shell's factory, as AppShell installs it in the
// game, so a HUD button or a run's end can change screens without an AppShell.
#include <gtest/gtest.h>

#include "shell/ShellScreens.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ShellScreens::install();
    testsupport::TestEnvironment::install();
    return RUN_ALL_TESTS();
}
