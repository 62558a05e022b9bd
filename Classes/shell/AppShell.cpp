#include "shell/AppShell.h"

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameFit.h"
#include "engine/ui/FocusNavigator.h"
#include "layout/LayoutAdaptator.h"
#include "shell/HelpScene.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/ScenePictures.h"
#include "flow/StartupFailure.h"
#include "shell/HomeLayerLoader.h"
#include "shell/HomeScene.h"
#include "flow/ScreenFlow.h"
#include "shell/ShellScreens.h"
#include "shell/ShellScriptCommands.h"
#include "world/RunScriptCommands.h"
#include "world/WorldScriptCommands.h"
#include "store/StoreScriptCommands.h"
#include "world/HudScriptCommands.h"
#include "shell/WelcomeScene.h"

#include "config/SysCfg.h"
#include "config/SysCfgManager.h"

using namespace engine;

std::string AppShell::resolutionFolderFor(float frameHeightPixels) {
    return frameHeightPixels > kDesignHeight ? "ipadhd" : "iphone";
}

std::vector<std::string> AppShell::searchPathsFor(const std::string& resolutionFolder) {
    return {resolutionFolder, "ccb", "ccb/effects", "Characters", "music", "fonts", "effects"};
}

namespace {
// The bars beside a fitted picture: the deep blue of the office night in the art.
const Color4B kBarColor(22, 27, 44, 255);
}  // namespace

AppShell::AppShell() { ShellScreens::install(); }

AppShell::~AppShell() { Director::getInstance()->removeFrameSizeListener(this); }

float AppShell::artPixelHeight(const Size& framePixels, const Size& displayPixels) {
    const Size design(kDesignWidth, kDesignHeight);
    float scale = FrameFit::compute(framePixels, design).scale;
    if (displayPixels.width >= 1 && displayPixels.height >= 1)
        scale = std::max(scale, FrameFit::compute(displayPixels, design).scale);
    return kDesignHeight * scale;
}

void AppShell::chooseArtSet() {
    Director* director = Director::getInstance();
    const std::string folder = resolutionFolderFor(artPixelHeight(director->getFrameSize(), director->getDisplaySize()));
    if (folder == artFolder_) return;
    if (!artFolder_.empty()) log("AppShell: pictures from \"%s\" for screens loaded from now on", folder.c_str());
    artFolder_ = folder;
    FileUtils::getInstance()->setSearchPaths(searchPathsFor(folder));
}

void AppShell::onFrameSizeChanged() {
    LayoutAdaptator::refitAll();   // every screen, those under the top one too
    chooseArtSet();
}

// No script engine is set up: nothing in the game relies on one.
bool AppShell::applicationDidFinishLaunching() {
    ShellScriptCommands::registerAll();   // only used when a headless script drives the game
    RunScriptCommands::registerAll();
    WorldScriptCommands::registerAll();
    StoreScriptCommands::registerAll();
    HudScriptCommands::registerAll();
    Director* director = Director::getInstance();
    // Headless sessions (scripts, the bot, replays) start from an empty save folder each
    // time: the first-start help would stand in front of every one of them.
    HelpScene::setFirstStartEnabled(!Platform::getInstance()->isHeadless());
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->setContentScaleFactor(1.0f);
    director->setBarColor(kBarColor);
    artFolder_.clear();
    chooseArtSet();
    director->addFrameSizeListener(this, [this](const Size&) { onFrameSizeChanged(); });
    // Keyboards and gamepads move a focus ring between the buttons of every screen.
    FocusNavigator::getInstance()->setRingImage("ui/focus_ring.png");
    director->setFocusHandler(FocusNavigator::getInstance());
    // The first screen's pictures are read side by side on the decoder's threads while the
    // settings load and the welcome screen is built (the home screen's wait: they would
    // only slow the first frame down).
    ScenePictures::prefetch("ui-welcom");
    SysCfgManager::create()->loadConfigure();
    director->setAnimationInterval(1.0 / 60);

    Scene* first = WelcomeScene::create();
    if (!first) {
        // Without the welcome screen the game is still playable from the home screen.
        logError("AppShell: WelcomeScene could not be made, starting on the home screen");
        first = HomeScene::create();
    }
    if (!first) {
        logError("AppShell: no first screen could be made");
        StartupFailure::stop(HomeLayerLoader::kFile);
        return false;
    }
    director->runWithScene(first);
    return true;
}

void AppShell::applicationDidEnterBackground() {
    Director* director = Director::getInstance();
    // PAUSED shows at once, while the window is still seen (a frame is drawn after this),
    // rather than only when focus comes back.
    Scene* running = director->getRunningScene();
    if (running && running->getTag() == ScreenFlow::kGameSceneTag && director->getStackTop() == running) {
        ScreenFlow::pushPauseScene();
    }
    director->stopAnimation();
    Audio::getInstance()->pauseBackgroundMusic();
    // The process may be killed while in the background: write what is not yet saved.
    ScreenFlow::flushPendingSave();
}

void AppShell::applicationWillEnterForeground() {
    Director* director = Director::getInstance();
    director->startAnimation();
    Scene* running = director->getRunningScene();
    // Normally paused already on the way out; a pause screen asked for but not yet shown
    // (background and foreground in one frame) is not asked for twice.
    if (running && running->getTag() == ScreenFlow::kGameSceneTag && director->getStackTop() == running)
        ScreenFlow::pushPauseScene();
}

void AppShell::applicationWillTerminate() {
    // Closing the window quits at once, but never drops what the last seconds changed.
    ScreenFlow::flushPendingSave();
}
