/*
 * Gives ScreenFlow one factory whose methods forward to each scene's own create, so a null result
 * from there reaches the caller unchanged.
 */
#include "shell/ShellScreens.h"

#include "flow/ScreenFlow.h"
#include "shell/HomeScene.h"
#include "shell/PauseScene.h"
#include "store/BuySavestarScene.h"
#include "world/GameScene.h"

using namespace engine;

void ShellScreens::install() {
    // Static, so the pointer handed to ScreenFlow stays valid after install returns.
    static ShellScreens screens;
    ScreenFlow::setFactory(&screens);
}

Scene* ShellScreens::createRunScene() { return GameScene::create(); }
Scene* ShellScreens::createHomeScene() { return HomeScene::create(); }
Scene* ShellScreens::createPauseScene() { return PauseScene::create(); }
Scene* ShellScreens::createSavestarShopScene() { return BuySavestarScene::create(); }
