#pragma once
// Shared set-up of the hero's tests: a 480 x 800 director, the shipped resources (or a
// temporary resource root with chosen configuration files), a fresh data folder, and a
// frame step that runs the actions and then the hero's own step, as the run's layer does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TaskManager.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/AbilityMgr.h"
#include "hero/Zephyx.h"
#include "shell/AppShell.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "support/DesignScreen.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

namespace herotest {

using testsupport::clearLog;
using testsupport::logged;

// One action of a configuration file: name and key/value pairs.
struct ConfAction {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

inline std::string plistOf(const std::vector<ConfAction>& actions) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const ConfAction& a : actions) {
        s += "<key>" + a.name + "</key><dict>";
        for (const auto& kv : a.values) s += "<key>" + kv.first + "</key><string>" + kv.second + "</string>";
        s += "</dict>\n";
    }
    return s + "</dict>\n</plist>\n";
}

class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useDesignScreen();
        engine::FileUtils::getInstance()->setWritablePath(data_.path() + "/");
        ZephyxDataMgr::destroyInstanceForTests();
        TaskManager::destroyInstanceForTests();
        useResources(ZEPHYX_TEST_RESOURCES);
        clearLog();
        Zephyx::setSwayLevel(30);
    }
    void TearDown() override {
        hero_.reset();
        engine::Director::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        useResources(ZEPHYX_TEST_RESOURCES);
    }

    static void useResources(const std::string& root) {
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
        AbilityMgr::instance()->reload();
    }
    // A resource root holding only the two configuration files (no scene files).
    void useConf(const std::vector<ConfAction>& actions, const std::vector<ConfAction>& abilities = {}) {
        conf_.write("conf/actionConf.plist", plistOf(actions));
        conf_.write("conf/abilityConf.plist", plistOf(abilities));
        useResources(conf_.path());
    }

    // A hero in a running scene: he has entered the stage and his wait has begun.
    Zephyx* startHero() {
        engine::Scene* scene = engine::Scene::create();
        Zephyx* hero = Zephyx::create();
        EXPECT_NE(hero, nullptr);
        if (!hero) return nullptr;
        hero_ = hero;
        hero->setPosition(240, 200);
        scene->addChild(hero);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->drawScene(0);
        return hero;
    }
    // A run on the stage as the home screen starts one: a game scene tagged 1, drawn once.
    static GameLayer* startGameScene() {
        GameScene* scene = GameScene::create();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        scene->setTag(1);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->drawScene(0);
        return scene->getGameLayer();
    }
    // Frames of the whole director only (the run's layer steps the hero itself).
    static void runFrames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->drawScene(1.0f / 60);
    }
    void frame(float dt = 1.0f / 60) {
        engine::Director::getInstance()->drawScene(dt);
        if (hero_) hero_->update(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the hero reaches the state (or the limit); returns the frames taken.
    int framesUntil(ZephyxStateType state, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (hero_->getZephyxStateType() == state) return i;
            frame();
        }
        return -1;
    }

    testsupport::TempDir data_;
    testsupport::TempDir conf_;
    engine::RefPtr<Zephyx> hero_;
};

}  // namespace herotest
