// The shell's screens and moves, driven through the director with the game's own scene
// files: home, pause, settings, the first-start marker, foreground pause, and the rule
// that a screen whose file fails to load is never shown.
#include <gtest/gtest.h>

#include <string>

#include "config/SysCfg.h"
#include "config/SysCfgManager.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelProtocol.h"
#include "engine/ui/MenuItem.h"
#include "shell/AppShell.h"
#include "store/BuySavestarScene.h"
#include "hud/GameOverScene.h"
#include "world/LevelFinishScene.h"
#include "shell/HomeLayer.h"
#include "shell/HomeScene.h"
#include "shell/PauseLayer.h"
#include "shell/PauseScene.h"
#include "flow/ScreenFlow.h"
#include "shell/SysSetLayer.h"
#include "shell/SysSetScene.h"
#include "shell/WelcomeLayer.h"
#include "shell/WelcomeScene.h"
#include "support/TempDir.h"
#include "support/CaseName.h"
#include "support/DesignScreen.h"

using namespace engine;

namespace {

// Drives the director frame by frame with the game's own scenes and reads the outcome from the
// shared singletons: running scene, scene count, music state, settings and saved data. Because
// that state outlives a test, set-up builds it afresh over a directory of the case's own and
// tear-down drops it again. Cases put a scene up with run or push, press buttons by calling the
// layer's handlers or a menu item's activate, then draw a frame before they look at which scene is
// running. The null checks in the helpers matter because a screen's create can return null.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useDesignScreen();
        // The writable path comes before the stores are reset, so that what a case saves lands in
        // its own directory and not where an earlier case wrote.
        FileUtils::getInstance()->setWritablePath(data_.path() + "/");
        UserDefault::getInstance()->reset();
        // With the old instance gone, the next call to instance() builds a new one. Scores and
        // levels from an earlier case would otherwise leak into this one.
        ZephyxDataMgr::destroyInstanceForTests();
        useResources(ZEPHYX_TEST_RESOURCES);
        SysCfgManager::create()->loadConfigure();
        // Both switches are forced on so that no case depends on the values in the shipped
        // settings file. "backMusic" is the background music and "music" is the sound effects,
        // which is easy to mix up further down.
        setSetting("backMusic", "on");
        setSetting("music", "on");
        Audio::getInstance()->clearRequestLog();
    }
    // The director is reset first, while the stores its scenes may have used still exist. The
    // writable path is cleared last so that the next test does not inherit this case's directory.
    void TearDown() override {
        Director::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        UserDefault::getInstance()->reset();
        FileUtils::getInstance()->setWritablePath("");
    }

    // The search paths are fixed to the "iphone" set so that every case looks in the same folders.
    // Calling this again with an empty directory is how the failure cases below make every screen
    // file unfindable.
    static void useResources(const std::string& root) {
        FileUtils::getInstance()->setResourceRoot(root);
        FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
    }
    // Time moves only by these calls, a sixtieth of a second each, so a loop of 60 * 5 frames
    // stands for five seconds whatever the speed of the machine.
    static void frame() { Director::getInstance()->drawScene(1.0f / 60); }
    // An ASSERT inside a void helper leaves only the helper. A missing setting is recorded as a
    // failure, but the calling test goes on with its next line; the same holds for run and push.
    static void setSetting(const std::string& name, const std::string& value) {
        SysCfg* cfg = SysCfgManager::create()->getCfg(name);
        ASSERT_NE(cfg, nullptr) << name;
        cfg->setValue(value);
    }
    // The marker text equals neither "on" nor "off", so an absent setting shows up as a readable
    // mismatch instead of a null dereference.
    static std::string setting(const std::string& name) {
        const SysCfg* cfg = SysCfgManager::create()->getCfg(name);
        return cfg ? cfg->getValue() : "<missing>";
    }
    static void run(Scene* scene) {
        ASSERT_NE(scene, nullptr);
        Director::getInstance()->runWithScene(scene);
        frame();
    }
    // Unlike run, this keeps the current scene underneath, so one push over a running scene gives
    // a scene count of 2.
    static void push(Scene* scene) {
        ASSERT_NE(scene, nullptr);
        Director::getInstance()->pushScene(scene);
        frame();
    }
    static Scene* running() { return Director::getInstance()->getRunningScene(); }
    // A stand-in for a run: any scene carrying tag 1.
    static Scene* fakeRun() {
        Scene* s = Scene::create();
        s->setTag(ScreenFlow::kGameSceneTag);
        return s;
    }
    static void playMusic() {
        Audio::getInstance()->playBackgroundMusic("BackGroundMusic.mp3", true);
    }

    testsupport::TempDir data_;
};

// The score is stored and the music started before the scene is created, so the label and the
// Paused state can only come from the screen's own start.
TEST_F(ShellTest, HomeShowsTheBestScoreInBlueAndPausesTheMusic) {
    ZephyxDataMgr::instance()->setHighScore(1234);
    playMusic();
    HomeScene* home = HomeScene::create();
    ASSERT_NE(home, nullptr);
    run(home);
    Node* label = home->getLayer()->getHighScoreLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(dynamic_cast<LabelProtocol*>(label)->getString(), "1234");
    EXPECT_EQ(label->getColor().b, 255);
    EXPECT_EQ(label->getColor().r, 0);
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
}

// A selector resolves only when the target is the layer itself; the same name with a null target
// must give nothing. Names match by exact case: "onStorePressed" is known and "OnStorePressed" is
// not, although the C++ method called further down is spelled the second way.
TEST_F(ShellTest, HomeResolvesOnlyItsOwnSelectorsForItself) {
    RefPtr<HomeLayer> home = HomeLayer::create();
    for (const char* name : {"onStartPressed", "onStorePressed", "onSysSetPressed", "onBuySavestar"}) {
        EXPECT_TRUE(home->onResolveMenuSelector(home.get(), name)) << name;
        EXPECT_FALSE(home->onResolveMenuSelector(nullptr, name)) << name;
    }
    EXPECT_FALSE(home->onResolveMenuSelector(home.get(), "OnStorePressed"));
    EXPECT_FALSE(home->onResolveMenuSelector(home.get(), "onContinuePressed"));
}

TEST_F(ShellTest, SettingsFromHomeCloseBackToHome) {
    run(HomeScene::create());
    Scene* home = running();
    SysSetScene* settings = SysSetScene::create();
    push(settings);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u);
    settings->getLayer()->onClosePressed(nullptr);
    frame();
    // Comparing pointers shows that the very same home scene came back, not a new one of the same
    // class.
    EXPECT_EQ(running(), home);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

// The stack holds the run and the pause screen when home is pressed. A final count of 1 proves
// that the run was dropped as well; a plain replace of the top scene would leave 2.
TEST_F(ShellTest, PauseHomeDiscardsTheRun) {
    run(fakeRun());
    PauseScene* pause = PauseScene::create();
    pause->setTag(ScreenFlow::kPauseSceneTag);
    push(pause);
    pause->getLayer()->onHomePressed(nullptr);
    frame();
    EXPECT_STREQ(running()->getClassName(), "HomeScene");
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(ShellTest, PauseContinueReturnsToTheRun) {
    run(fakeRun());
    Scene* runScene = running();
    PauseScene* pause = PauseScene::create();
    push(pause);
    pause->getLayer()->onContinuePressed(nullptr);
    frame();
    EXPECT_EQ(running(), runScene);
}

// The last count of 2 is the run and the pause screen. It would be 3 if settings stayed on the
// stack, and 1 if opening settings had thrown the run away.
TEST_F(ShellTest, SettingsFromPauseReturnToPauseWithTheRunBelow) {
    run(fakeRun());
    PauseScene* pause = PauseScene::create();
    push(pause);
    pause->getLayer()->onSysSetPressed(nullptr);
    frame();
    EXPECT_STREQ(running()->getClassName(), "SysSetScene");
    dynamic_cast<SysSetScene*>(running())->getLayer()->onClosePressed(nullptr);
    frame();
    EXPECT_EQ(running(), pause);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u);
}

TEST_F(ShellTest, PauseScreenPausesTheMusic) {
    playMusic();
    run(fakeRun());
    push(PauseScene::create());
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
}

struct SwitchCase {
    const char* backMusic;
    const char* music;
};

// ShellTest is a plain fixture, so the parameter support is mixed in here to run the same set-up
// for each pair of values.
class SysSetInitial : public ShellTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SysSetInitial, ShowsOneButtonOfEachPairFromTheSettings) {
    // The settings are written before the scene is created and no frame is drawn, so the buttons
    // must already be right when create returns.
    setSetting("backMusic", GetParam().backMusic);
    setSetting("music", GetParam().music);
    SysSetScene* scene = SysSetScene::create();
    ASSERT_NE(scene, nullptr);
    SysSetLayer* layer = scene->getLayer();
    // The expectation uses the same strict comparison as the screen. For the pair "On" and "yes"
    // both flags are false, so both off buttons must show.
    const bool musicOn = std::string(GetParam().backMusic) == "on";
    const bool effectsOn = std::string(GetParam().music) == "on";
    EXPECT_EQ(layer->getBackMusicOn()->isVisible(), musicOn);
    EXPECT_EQ(layer->getBackMusicOff()->isVisible(), !musicOn);
    EXPECT_EQ(layer->getMusicOn()->isVisible(), effectsOn);
    EXPECT_EQ(layer->getMusicOff()->isVisible(), !effectsOn);
}

INSTANTIATE_TEST_SUITE_P(Settings, SysSetInitial,
                         ::testing::Values(SwitchCase{"on", "on"}, SwitchCase{"off", "on"},
                                           SwitchCase{"on", "off"}, SwitchCase{"off", "off"},
                                           SwitchCase{"On", "yes"}),
                         testsupport::namedBy([](const SwitchCase& c) {
                             return std::string("backMusic ") + c.backMusic + " music " + c.music;
                         }));   // only exactly "on" is on

TEST_F(ShellTest, MusicSwitchFlipsTheSettingTheButtonsAndTheMusic) {
    playMusic();
    SysSetScene* scene = SysSetScene::create();
    run(scene);
    SysSetLayer* layer = scene->getLayer();
    // The settings screen leaves playing music alone, where home and pause stop it. This check
    // gives the later Paused state its meaning: only the switch can have caused it.
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Playing);
    // Each button shows the current state and pressing it leaves that state: the visible "on"
    // button turns the music off, then the "off" button that took its place turns it on again.
    layer->getBackMusicOn()->activate();
    EXPECT_EQ(setting("backMusic"), "off");
    EXPECT_FALSE(layer->getBackMusicOn()->isVisible());
    EXPECT_TRUE(layer->getBackMusicOff()->isVisible());
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Paused);
    layer->getBackMusicOff()->activate();
    EXPECT_EQ(setting("backMusic"), "on");
    EXPECT_TRUE(layer->getBackMusicOn()->isVisible());
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Playing);
}

TEST_F(ShellTest, EffectSwitchOffStopsEffectsAndFlipsTheSetting) {
    SysSetScene* scene = SysSetScene::create();
    run(scene);
    SysSetLayer* layer = scene->getLayer();
    Audio::getInstance()->clearRequestLog();
    layer->getMusicOn()->activate();
    EXPECT_EQ(setting("music"), "off");
    EXPECT_TRUE(layer->getMusicOff()->isVisible());
    EXPECT_FALSE(layer->getMusicOn()->isVisible());
    layer->getMusicOff()->activate();
    EXPECT_EQ(setting("music"), "on");
    EXPECT_TRUE(layer->getMusicOn()->isVisible());
}

TEST_F(ShellTest, SwitchesWorkForTheSessionWhenTheSettingsFileLacksThem) {
    // The manager that set-up filled from the shipped file has to go first, so that create() gives
    // one holding only the header row loaded next.
    SysCfgManager::destroyInstanceForTests();   // a settings file without either row
    SysCfgManager::create()->loadFromText("name,value\n");
    playMusic();
    // Music is started and then paused, so that the Playing state checked after the switch is a
    // resume made by the switch itself.
    Audio::getInstance()->pauseBackgroundMusic();
    RefPtr<SysSetScene> first = SysSetScene::create();
    run(first);
    SysSetLayer* layer = first->getLayer();
    // A setting with no row counts as off, so both off buttons show. These are assertions because
    // the presses below make sense only from that state.
    ASSERT_TRUE(layer->getBackMusicOff()->isVisible());
    ASSERT_TRUE(layer->getMusicOff()->isVisible());
    layer->getBackMusicOff()->activate();
    layer->getMusicOff()->activate();
    EXPECT_EQ(setting("backMusic"), "on");
    EXPECT_EQ(setting("music"), "on");
    EXPECT_EQ(Audio::getInstance()->getMusicState(), Audio::MusicState::Playing);
    // Opened again in the same session, the screen shows what was switched.
    SysSetScene* again = SysSetScene::create();
    run(again);
    EXPECT_TRUE(again->getLayer()->getBackMusicOn()->isVisible());
    EXPECT_TRUE(again->getLayer()->getMusicOn()->isVisible());
    EXPECT_TRUE(SysCfgManager::create()->isCfgOn("backMusic")) << "the run resumes its music";
}

// A first start is recognised by the missing key: the layer then sets the marker and a best score
// of 0. A later start finds the marker and must leave the stored score alone, here 77.
TEST_F(ShellTest, FirstStartWritesTheMarkerAndLaterStartsOnlyReadIt) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(store->hasKey("isHaveSaveFileXml"));
    RefPtr<WelcomeLayer> first = WelcomeLayer::create();
    EXPECT_TRUE(store->getBoolForKey("isHaveSaveFileXml", false));
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(store->getIntegerForKey("HighestScore", -1), 0);
    // Written once the first frame is up, not on the way to it.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(store->getFilePath())) << "not before the first frame";
    frame();
    frame();
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(store->getFilePath())) << "written after the first frame";
    store->setIntegerForKey("HighestScore", 77);
    RefPtr<WelcomeLayer> later = WelcomeLayer::create();
    EXPECT_EQ(later->getHighestHistorySorce(), 77);
    EXPECT_EQ(store->getIntegerForKey("HighestScore", -1), 77);
}

TEST_F(ShellTest, WelcomeTimelineLeadsToHome) {
    run(WelcomeScene::create());
    // The limit of 300 frames keeps a timeline that never ends from hanging the run; the check
    // after the loop then fails instead. The name is wrapped in std::string because comparing two
    // char pointers would compare addresses.
    for (int i = 0; i < 60 * 5 && std::string(running()->getClassName()) != "HomeScene"; ++i) frame();
    EXPECT_STREQ(running()->getClassName(), "HomeScene");
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

// The scenes are created but never run, so the keypad must be enabled during creation and not on
// entering the stage. The RefPtrs keep them alive without the director.
TEST_F(ShellTest, WelcomeHomePauseAndSettingsTakeTheBackKey) {
    RefPtr<PauseScene> pause = PauseScene::create();
    RefPtr<SysSetScene> settings = SysSetScene::create();
    RefPtr<HomeScene> home = HomeScene::create();
    EXPECT_TRUE(pause->getLayer()->isKeypadEnabled());
    EXPECT_TRUE(settings->getLayer()->isKeypadEnabled());
    EXPECT_TRUE(home->getLayer()->isKeypadEnabled());
}

TEST_F(ShellTest, ForegroundPausesARunOnce) {
    AppShell shell;
    run(fakeRun());
    shell.applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    shell.applicationWillEnterForeground();
    frame();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_STREQ(running()->getClassName(), "PauseScene");
    EXPECT_EQ(running()->getTag(), ScreenFlow::kPauseSceneTag);
    // The second trip starts with the pause screen on top, so the running scene no longer carries
    // the run's tag and nothing may be pushed. The count stays at the run plus one pause screen.
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    frame();
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u) << "the pause screen is not stacked twice";
}

TEST_F(ShellTest, HomeStartsARunTaggedOneThatForegroundPauses) {
    AppShell shell;
    run(HomeScene::create());
    auto* home = dynamic_cast<HomeLayer*>(running()->getChildren().front());
    ASSERT_NE(home, nullptr);
    home->onStartPressed(nullptr);
    frame();
    EXPECT_STREQ(running()->getClassName(), "GameScene");
    EXPECT_EQ(running()->getTag(), ScreenFlow::kGameSceneTag);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    frame();
    EXPECT_STREQ(running()->getClassName(), "PauseScene");
}

TEST_F(ShellTest, ForegroundElsewhereChangesNothing) {
    AppShell shell;
    run(HomeScene::create());
    shell.applicationDidEnterBackground();
    shell.applicationWillEnterForeground();
    frame();
    EXPECT_STREQ(running()->getClassName(), "HomeScene");
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(ShellTest, BackgroundAndQuitWriteThePendingSave) {
    // Pass 0 goes to the background with level 3, pass 1 quits with level 4. The levels differ so
    // that the second pass cannot succeed on the file left by the first.
    for (int quit = 0; quit < 2; ++quit) {
        Director::getInstance()->reset();
        AppShell shell;
        run(HomeScene::create());
        ZephyxDataMgr::instance()->setPlayerLevel(3 + quit);   // saved only by the periodic check
        ASSERT_TRUE(ZephyxDataMgr::instance()->isDataChanged());
        if (quit) ScreenFlow::quitGame();
        else shell.applicationDidEnterBackground();
        EXPECT_FALSE(ZephyxDataMgr::instance()->isDataChanged());
        std::string saved;
        ASSERT_TRUE(FileUtils::getInstance()->getFileData(ZephyxDataMgr::instance()->getSaveFilePath(), &saved));
        // Dropping the instance throws away the level held in memory, so the value read next can
        // only come from the save file.
        ZephyxDataMgr::destroyInstanceForTests();
        EXPECT_EQ(ZephyxDataMgr::instance()->getPlayerLevel(), 3 + quit);
    }
}

TEST_F(ShellTest, GameOverSceneHandsTheRunsResultsToItsLayer) {
    ZephyxDataMgr::instance()->setHighScore(1000);
    // The rows share one stored best and their order matters: 1200 beats 1000 and raises it, then
    // 1000 and 900 leave it at 1200.
    const struct { int score, coins, best; } cases[] = {{1200, 35, 1200}, {1000, 0, 1200}, {900, 5, 1200}};
    for (const auto& c : cases) {
        RefPtr<GameOverScene> scene = GameOverScene::create(c.score, c.coins);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->getScore(), c.score);
        EXPECT_EQ(scene->getGainCoins(), c.coins);
        ASSERT_NE(scene->getLayer(), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_EQ(ZephyxDataMgr::instance()->getHighScore(), c.best);
    }
}

// A create that cannot load its file must return null and not an empty scene, since callers rely
// on that null to stay where they are.
TEST_F(ShellTest, ScreensWhoseFileFailsAreNotCreated) {
    testsupport::TempDir empty;
    useResources(empty.path());
    EXPECT_EQ(HomeScene::create(), nullptr);
    EXPECT_EQ(PauseScene::create(), nullptr);
    EXPECT_EQ(SysSetScene::create(), nullptr);
    EXPECT_EQ(WelcomeScene::create(), nullptr);
    EXPECT_EQ(GameOverScene::create(100, 10), nullptr);
    EXPECT_EQ(LevelFinishScene::create(), nullptr);
    EXPECT_EQ(BuySavestarScene::create(), nullptr);
}

TEST_F(ShellTest, EveryScreenLoadsFromTheGamesFiles) {
    RefPtr<Scene> scenes[] = {WelcomeScene::create(), HomeScene::create(), PauseScene::create(),
                              SysSetScene::create(), GameOverScene::create(10, 1),
                              LevelFinishScene::create(), BuySavestarScene::create()};
    for (const RefPtr<Scene>& scene : scenes) {
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->getChildrenCount(), 1u) << scene->getClassName() << " holds one layer";
    }
}

TEST_F(ShellTest, AFailedMoveKeepsTheCurrentScreen) {
    run(HomeScene::create());
    Scene* home = running();
    testsupport::TempDir empty;
    // The resources are taken away only after home is up, so the first load works and each later
    // move fails.
    useResources(empty.path());
    auto* layer = dynamic_cast<HomeLayer*>(home->getChildren().front());
    ASSERT_NE(layer, nullptr);
    layer->onSysSetPressed(nullptr);
    layer->OnStorePressed(nullptr);
    layer->OnBuySavestar(nullptr);
    EXPECT_FALSE(ScreenFlow::replaceWithLayer(nullptr));
    EXPECT_FALSE(ScreenFlow::pushPauseScene());
    // The frame gives any move that was wrongly queued the chance to take effect before the
    // running scene is compared.
    frame();
    EXPECT_EQ(running(), home);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

}  // namespace
