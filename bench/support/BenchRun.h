#pragma once
// A run's game scene started headless for the benchmarks: the 480 x 800 design surface,
// the shipped resources, a scratch save folder, logs silenced, the scene on stage.
#include <cstdlib>
#include <string>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "shell/AppShell.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

inline GameLayer* startBenchRun(const std::string& dataDir) {
    using namespace engine;
    setLogLevel(LogLevel::Silent);
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(Size(480, 800));
    d->setDesignResolutionSize(480, 800);
    FileUtils* fu = FileUtils::getInstance();
    fu->setResourceRoot(ZEPHYX_BENCH_RESOURCES);
    fu->setSearchPaths(AppShell::searchPathsFor("iphone"));
    fu->setWritablePath(dataDir + "/");
    std::system(("mkdir -p " + dataDir).c_str());
    GameScene* scene = GameScene::create();
    scene->setTag(1);
    d->runWithScene(scene);
    d->drawScene(0);   // the scene enters the stage
    return scene->getGameLayer();
}
