// Back goes one screen back everywhere: a dialog to its cancel, pause to the run, settings,
// the shop and how to play to the screen that opened them, the stores and the result
// screen home, and home and welcome ask "Quit?" first. Many presses before one frame close
// one screen only. The first start shows how to play once.
#include <gtest/gtest.h>

#include <string>

#include "config/SysCfgManager.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"
#include "flow/ScreenFlow.h"
#include "shell/AppShell.h"
#include "shell/HelpEntry.h"
#include "shell/HelpScene.h"
#include "shell/HomeScene.h"
#include "shell/PauseScene.h"
#include "shell/QuitConfirmDlg.h"
#include "shell/SysSetScene.h"
#include "shell/WelcomeScene.h"
#include "store/BuySavestarScene.h"
#include "store/GuideItemStoreLayerLoader.h"
#include "store/NormalItemStoreLayerLoader.h"
#include "support/TempDir.h"
#include "support/DesignScreen.h"

using namespace engine;

namespace {

class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useDesignScreen();
        FileUtils::getInstance()->setWritablePath(data_.path() + "/");
        UserDefault::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
        FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
        SysCfgManager::create()->loadConfigure();
    }
    void TearDown() override {
        HelpScene::setFirstStartEnabled(false);
        Director::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        UserDefault::getInstance()->reset();
        FileUtils::getInstance()->setWritablePath("");
    }

    static void frame() { Director::getInstance()->drawScene(1.0f / 60); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static Scene* running() { return Director::getInstance()->getRunningScene(); }
    static std::string runningName() { return running() ? running()->getClassName() : "none"; }
    static size_t scenes() { return Director::getInstance()->getSceneCount(); }
    static void back(int presses = 1) {
        for (int i = 0; i < presses; ++i) Input::getInstance()->injectBackKey();
        frame();
    }
    static Node* quitDialog() { return NodeQuery::findByName(running(), "quitConfirmDlg"); }
    static void start(Scene* scene) {
        ASSERT_NE(scene, nullptr);
        Director::getInstance()->runWithScene(scene);
        frame();
    }
    static void push(Scene* scene) {
        ASSERT_NE(scene, nullptr);
        Director::getInstance()->pushScene(scene);
        frame();
    }
    static Scene* fakeRun() {
        Scene* s = Scene::create();
        s->setTag(ScreenFlow::kGameSceneTag);
        return s;
    }

    testsupport::TempDir data_;
};

// Each pushed screen closes back to the one below it; the screen below is the same scene.
TEST_F(BackKeyTest, PushedScreensCloseToTheirOpener) {
    struct Case {
        const char* name;
        Scene* (*below)();
        Scene* (*pushed)();
    };
    const Case cases[] = {
        {"settings over home", [] { return static_cast<Scene*>(HomeScene::create()); },
         [] { return static_cast<Scene*>(SysSetScene::create()); }},
        {"shop over home", [] { return static_cast<Scene*>(HomeScene::create()); },
         [] { return static_cast<Scene*>(BuySavestarScene::create()); }},
        {"how to play over settings", [] { return static_cast<Scene*>(SysSetScene::create()); },
         [] { return static_cast<Scene*>(HelpScene::create()); }},
        {"pause over a run", [] { return fakeRun(); }, [] { return static_cast<Scene*>(PauseScene::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::getInstance()->reset();
        start(c.below());
        Scene* below = running();
        push(c.pushed());
        ASSERT_EQ(scenes(), 2u);
        back();
        EXPECT_EQ(running(), below);
        EXPECT_EQ(scenes(), 1u);
        EXPECT_FALSE(Director::getInstance()->isEnding());
    }
}

TEST_F(BackKeyTest, BothStoresGoHome) {
    for (int guide = 0; guide < 2; ++guide) {
        SCOPED_TRACE(guide ? "guide item store" : "item store");
        Director::getInstance()->reset();
        start(HomeScene::create());
        ASSERT_TRUE(ScreenFlow::replaceWithLayer(guide ? static_cast<Layer*>(GuideItemStoreLayerLoader::load())
                                                       : static_cast<Layer*>(NormalItemStoreLayerLoader::load())));
        frame();
        ASSERT_STREQ(running()->getClassName(), "Scene");
        back();
        EXPECT_EQ(runningName(), "HomeScene");
        EXPECT_EQ(scenes(), 1u);
        EXPECT_FALSE(Director::getInstance()->isEnding());
    }
}

// Home and welcome ask first: cancel stays, a second back quits with the save written.
TEST_F(BackKeyTest, HomeAndWelcomeAskBeforeQuitting) {
    for (int welcome = 0; welcome < 2; ++welcome) {
        SCOPED_TRACE(welcome ? "welcome" : "home");
        Director::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        start(welcome ? static_cast<Scene*>(WelcomeScene::create()) : static_cast<Scene*>(HomeScene::create()));
        Scene* screen = running();
        back();
        auto* dialog = dynamic_cast<QuitConfirmDlg*>(quitDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(Director::getInstance()->isEnding());
        dialog->getBtnCancel()->activate();
        frame();
        EXPECT_EQ(quitDialog(), nullptr);
        EXPECT_EQ(running(), screen);
        EXPECT_FALSE(Director::getInstance()->isEnding());

        ZephyxDataMgr::instance()->setPlayerLevel(4);   // saved only by the periodic check
        back();
        ASSERT_NE(quitDialog(), nullptr);
        back();
        EXPECT_TRUE(Director::getInstance()->isEnding());
        EXPECT_FALSE(ZephyxDataMgr::instance()->isDataChanged()) << "quitting writes what is pending";
    }
}

// A player hammering back (or pressing Escape, Backspace and B at once) closes one screen.
TEST_F(BackKeyTest, ManyPressesBeforeOneFrameCloseOneScreen) {
    start(HomeScene::create());
    push(SysSetScene::create());
    push(HelpScene::create());
    ASSERT_EQ(scenes(), 3u);
    back(5);
    EXPECT_EQ(runningName(), "SysSetScene");
    EXPECT_EQ(scenes(), 2u);
    back(5);
    EXPECT_EQ(runningName(), "HomeScene");
    EXPECT_EQ(scenes(), 1u);
    back(5);
    EXPECT_NE(quitDialog(), nullptr);
    EXPECT_FALSE(Director::getInstance()->isEnding());

    Director::getInstance()->reset();
    start(fakeRun());
    push(PauseScene::create());
    back(3);   // continue pops the pause screen once, never the run below it
    EXPECT_EQ(running()->getTag(), ScreenFlow::kGameSceneTag);
    EXPECT_EQ(scenes(), 1u);
}

// The welcome animation ending while "Quit?" is asked waits for the answer.
TEST_F(BackKeyTest, WelcomeWaitsForTheQuitAnswerBeforeGoingHome) {
    start(WelcomeScene::create());
    back();
    auto* dialog = dynamic_cast<QuitConfirmDlg*>(quitDialog());
    ASSERT_NE(dialog, nullptr);
    frames(60 * 5);
    EXPECT_EQ(runningName(), "WelcomeScene");
    RefPtr<MenuItem> cancel(dialog->getBtnCancel());
    cancel->activate();
    for (int i = 0; i < 60 && runningName() != "HomeScene"; ++i) frame();
    EXPECT_EQ(runningName(), "HomeScene");
}

// Losing focus shows PAUSED in the same frame, before the frames stop; coming back pushes
// nothing more. Unplugging the gamepad in use arrives the same way (background, foreground).
TEST_F(BackKeyTest, ARunThatLosesFocusShowsItsPauseScreenAtOnce) {
    AppShell shell;
    start(fakeRun());
    Input::getInstance()->injectBackground();
    frame();
    EXPECT_EQ(runningName(), "PauseScene");
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    Input::getInstance()->injectForeground();
    frame();
    frame();
    EXPECT_EQ(runningName(), "PauseScene");
    EXPECT_EQ(scenes(), 2u);
}

TEST_F(BackKeyTest, TheFirstStartShowsHowToPlayOnce) {
    HelpScene::setFirstStartEnabled(true);
    start(HomeScene::create());
    frame();
    EXPECT_EQ(runningName(), "HelpScene");
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(HelpScene::kShownKey, false));
    back();
    EXPECT_EQ(runningName(), "HomeScene");
    // Home again (after a run, say): the help is not shown a second time.
    Director::getInstance()->replaceScene(HomeScene::create());
    frames(2);
    EXPECT_EQ(runningName(), "HomeScene");
    EXPECT_EQ(scenes(), 1u);
}

// Taps that reach the game before one frame, as a quick double tap in a browser or a busy
// window does: the first closes the screen, the others land on a screen already leaving.
TEST_F(BackKeyTest, ManyTapsOnACloseButtonBeforeOneFrameCloseOneScreen) {
    auto tap = [](const char* button, int taps) {
        Node* node = NodeQuery::findTarget(running(), button);
        ASSERT_NE(node, nullptr) << button;
        const Rect box = NodeQuery::drawnBox(node);
        for (int i = 0; i < taps; ++i) {
            Input::getInstance()->injectTouchBegan(Vec2(box.getMidX(), box.getMidY()));
            Input::getInstance()->injectTouchEnded(Vec2(box.getMidX(), box.getMidY()));
        }
        frames(2);
    };
    start(HomeScene::create());
    push(SysSetScene::create());
    push(HelpScene::create());
    tap("onClosePressed", 2);
    EXPECT_EQ(runningName(), "SysSetScene");
    EXPECT_EQ(scenes(), 2u);
    // How to play alone over home, as a first start shows it: home stays, the game goes on.
    Director::getInstance()->popScene();
    push(HelpScene::create());
    tap("onClosePressed", 3);
    EXPECT_EQ(runningName(), "HomeScene");
    EXPECT_EQ(scenes(), 1u);
    EXPECT_FALSE(Director::getInstance()->isEnding());
    tap("onSysSetPressed", 1);   // the next tap, a frame later, reaches home as ever
    EXPECT_EQ(runningName(), "SysSetScene");
}

TEST_F(BackKeyTest, HowToPlayListsEveryItemWithItsOwnPicture) {
    RefPtr<HelpScene> help = HelpScene::create();
    ASSERT_TRUE(help);
    for (const char* picture : {"items/coin_1.png", "items/hongbao.png", "items/coin_heart.png", "items/voltra_gold.png",
                                "items/voltra_silver.png", "items/voltra_logo.png", "items/god_yuelao.png",
                                "items/god_caishen.png", "items/god_fuxing.png", "items/desk.png", "items/screen.png",
                                "items/keyboard.png", "items/springbed.png", "items/documents.png", "items/umbrella.png",
                                "items/garbage_food.png", "items/red_bomb.png", "items/boss_male.png",
                                "items/boss_female.png"}) {
        bool listed = false;
        for (const HelpEntry& e : HelpEntry::all()) listed = listed || e.picture == picture;
        EXPECT_TRUE(listed) << picture;
    }
    for (const HelpEntry& e : HelpEntry::all()) {
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->fullPathForFilename(e.picture)))
            << e.picture;
    }
}

}  // namespace
