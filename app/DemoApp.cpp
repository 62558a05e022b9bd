/*
 * Configures the director, then starts page 0 of the demo; going to the background stops the
 * animation and returning starts it again.
 */
#include "DemoApp.h"
#include "DemoScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

using namespace engine;

bool DemoApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(480, 800);
    // The comparison is strict: a frame 800 high still takes iphone, one of 801 takes ipadhd.
    const char* folder = director->getFrameSize().height > 800 ? "ipadhd" : "iphone";
    FileUtils::getInstance()->setSearchPaths(
        {folder, "ccb", "ccb/effects", "Characters", "music", "fonts", "effects"});
    director->setAnimationInterval(1.0 / 60);
    DemoScene* scene = DemoScene::create(0);
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void DemoApp::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void DemoApp::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
